<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>Il file è troppo piccolo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>Il percorso non è un file normale (è una cartella, un dispositivo o una pipe).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>Impossibile aprire in scrittura il file di destinazione.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>La destinazione non è un file normale (è una cartella, un dispositivo o una pipe). Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>Impossibile scrivere il file chiave sigillato nel file di destinazione. Il file di destinazione è rimasto invariato.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>Impossibile scrivere il file chiave sigillato nel file di destinazione. Il nuovo file di destinazione è stato rimosso.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>Impossibile scrivere il file chiave sigillato nel file di destinazione. Non è stato possibile rimuovere il nuovo file di destinazione, che rimane vuoto.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>Impossibile scrivere il file chiave sigillato nel file di destinazione, e non è stato possibile rimuovere i dati scritti in parte.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Le password inserite non corrispondono.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>Questa password contiene caratteri che non fanno parte della code page occidentale (Windows-1252). Prima di sigillare il file chiave verrebbero sostituiti da «?» o da un carattere semplice simile, quindi la password sarebbe più debole di quanto sembri. Usa solo lettere, cifre e segni di quella code page.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>File chiave debole: questo file è formato per lo più dagli stessi byte ripetuti (zeri, un file vuoto o sparso, uno schema ripetuto), quindi le sue tabelle contengono pochi caratteri diversi e le password che genera sono facili da indovinare. Scegli invece un tuo file dal contenuto vario, come una foto che hai scattato o un archivio compresso dei tuoi file.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>File chiave discreto: ampie parti di questo file ripetono gli stessi byte, quindi le sue tabelle sono meno varie di quelle di una normale foto o di un archivio e alcuni caratteri delle password sono più facili da indovinare. Una foto che hai scattato o un archivio compresso dei tuoi file è un file chiave più robusto.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>File chiave pubblico: questo file è fornito con il sistema operativo o con i suoi programmi, quindi chiunque abbia lo stesso sistema ha esattamente lo stesso file e può costruire le stesse tabelle. Scegli invece un tuo file, come una foto che hai scattato o un archivio compresso dei tuoi file.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>stella rossa</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>cerchio arancione</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangolo giallo</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>quadrato verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>rombo blu</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>luna viola</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>fiore rosa</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>casa marrone</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>nota rossa</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>bandiera arancione</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>sole giallo</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croce verde</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>corona blu</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>cavallo viola</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>matita rosa</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>freccia marrone</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Impronta del file chiave: %1; codice %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Impronta della password master: %1; codice %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>Questa password contiene 1 carattere che non fa parte della code page occidentale (Windows-1252). Prima dell&apos;hash viene sostituito da «?» o da un carattere semplice simile, quindi la password funziona come una più semplice.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>Questa password contiene %n carattere che non fa parte della code page occidentale (Windows-1252). Prima dell&apos;hash viene sostituito da «?» o da un carattere semplice simile, quindi la password funziona come una più semplice.</numerusform>
            <numerusform>Questa password contiene %n caratteri che non fanno parte della code page occidentale (Windows-1252). Prima dell&apos;hash ognuno viene sostituito da «?» o da un carattere semplice simile, quindi la password funziona come una più semplice.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>Il carattere U+0000 e tutto ciò che lo segue in questa password vengono ignorati.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>«%1» (%2) con «%3»</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> e %n altro</numerusform>
            <numerusform> e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Alcuni caratteri non fanno parte della code page occidentale (Windows-1252) e vengono sostituiti prima dell&apos;hash: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>Il carattere U+0000 e tutto ciò che lo segue vengono ignorati.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Questo testo ha lo stesso hash di «%1», quindi dà le stesse password di quel testo.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>Impossibile cifrare il file chiave. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>Alla fine di «%1» non è stato trovato alcun file chiave sigillato con questa password.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Per leggere l&apos;intero file come file chiave sigillato autonomo, indicare --standalone.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Inserisci al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>Il file è cambiato durante la lettura (un altro programma lo sta scrivendo). Riprova quando sarà stato salvato.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Un altro programma sta usando il file. Non è stato modificato nulla; riprovare quando avrà finito.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>Il file di destinazione è il file chiave stesso. Sigillato su se stesso, il file chiave darebbe da allora password diverse e non proteggerebbe nulla, perché i suoi byte in chiaro restano davanti. Non è stato scritto nulla; scegliere un altro file.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>«%1» è stato sigillato su «%2» (non è stato possibile rimontarlo per mostrarne l&apos;impronta).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>«%1» è stato sigillato su «%2»; impronta del file chiave: %3 %4 (%5). Controllala a ogni montaggio.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>Il file contiene %Ln byte; un file chiave ne richiede almeno %L1.</numerusform>
            <numerusform>Il file contiene %Ln byte; un file chiave ne richiede almeno %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>La password deve contenere almeno %1 caratteri.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>In attesa di un altro programma che sta usando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Questo file chiave è degenere: le sue tabelle sono quasi uniformi.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Misurano %1 bit per carattere (una foto o un archivio compresso dà circa 6,5) e il carattere più frequente, &apos;%2&apos;, ne occupa il %3 per cento, quindi le sue password sono molto più facili da indovinare del solito.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Usarlo comunque? Dà le stesse password di prima; per nuove password, una foto scattata da te o un archivio compresso dei tuoi file è un file chiave robusto.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Indicare %1 per usarlo comunque.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>File chiave degenere, usato come richiesto: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>File chiave degenere, usato come richiesto: le sue tabelle sono quasi uniformi, quindi le sue password sono molto più facili da indovinare del solito. Una foto scattata da te o un archivio compresso dei tuoi file è un file chiave robusto.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>Questa password master contiene caratteri che non fanno parte della code page occidentale (Windows-1252). Contano solo lettere, cifre e segni di quella code page: ogni altro carattere viene sottoposto a hash come «?» o come una lettera semplice simile, quindi la password funzionerebbe come una più semplice. Usa solo caratteri di quella code page. Una password master di questo tipo usata prima ridà le sue password se ognuno di quei caratteri viene digitato come viene sottoposto a hash: «?», oppure la lettera semplice («A» per «Ā»).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>Digitato nella sua forma ASCII, «%1», conta ogni carattere del nome.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>In questo file non è stato trovato alcun file chiave sigillato con questa password, quindi l&apos;intero file è stato letto come file chiave sigillato autonomo. A meno che non lo sia, di solito significa una password sbagliata, una sigillatura su questo file interrotta prima della fine senza alcuna sigillatura completa prima di essa, o un file modificato dopo la sigillatura: le password saranno sbagliate.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>Il file chiave sigillato alla fine di questo file non si apre con questa password: una sigillatura successiva è stata interrotta prima della fine (il programma è stato fermato o il computer si è spento), oppure è stata fatta con un&apos;altra password. È stato montato l&apos;ultimo file chiave sigillato completo precedente che si apre con questa password: controllane l&apos;impronta e sigilla di nuovo per rimetterne uno completo alla fine.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>I colori possono sembrare uguali: confronta le forme e il codice di quattro caratteri.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>Leggere l&apos;intero file come file chiave sigillato autonomo?</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Usage: tessaro [--help | --version | [--] FILE]

Tessaro Generator: derives the password for a site from a keyfile you pick, the site&apos;s
name and an optional master password and username. Nothing is stored.

  FILE       start with FILE as the keyfile, as if it had been dropped on the window
  --         what follows is the file, even when it starts with &quot;-&quot;
  --help     print this help and exit
  --version  print the version and exit

Qt&apos;s own options (for example -platform wayland) are accepted as well.
tessaro-cli does the same work from a terminal.
</source>
        <translation>Uso: tessaro [--help | --version | [--] FILE]

Tessaro Generator: ricava la password di un sito da un file chiave scelto da te, dal nome del sito
e, se vuoi, da una password master e da un nome utente. Non viene salvato nulla.

  FILE       avvia con FILE come file chiave, come se fosse stato trascinato sulla finestra
  --         ciò che segue è il file, anche se inizia con «-»
  --help     mostra questo aiuto ed esce
  --version  mostra la versione ed esce

Sono accettate anche le opzioni di Qt (per esempio -platform wayland).
tessaro-cli fa lo stesso lavoro da un terminale.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, versione 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgEncrypt</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>File di origine:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Ripeti password:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Cifra il file chiave con l&apos;algoritmo AES-256:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Crea un file chiave cifrato</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>Nessun file di input specificato.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgMount</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Decifra un file chiave esistente:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Monta il file chiave</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>Qui verrà mostrata la password generata.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Trascina qui il file chiave (qualsiasi file oltre 50 KB).</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Prima inizializza il pool con un file chiave oltre 50 KB.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>&amp;Informazioni su Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>Includi &amp;simboli (es. @#$!)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>&amp;Nascondi chiave e password</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>&amp;Monta...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>&amp;Cifra file chiave...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>S&amp;vuota appunti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Inco&amp;lla</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Nome applicazione/sito web:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>La nuova password:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Crea la password di un sito web o di un&apos;applicazione dal suo nome e dal file chiave scelto:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>File chiave della tabula recta:</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Lunghezza password (6-64):</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Password master (facoltativa):</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Varie:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Nome utente (facoltativo):</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Incolla il nome dell&apos;applicazione o del sito web</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Incolla il nome utente</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Copia la password negli appunti (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida per l’utente</translation>
    </message>
</context>
<context>
    <name>tessaro::FieldMark</name>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s</source>
        <translation>Copiato; gli appunti verranno svuotati tra %1 s</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
</TS>
