<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>Die Datei ist zu klein.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>Der Pfad ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>Die Zieldatei konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>Das Ziel ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>Die versiegelte Schlüsseldatei konnte nicht in die Zieldatei geschrieben werden. Die Zieldatei ist unverändert.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>Die versiegelte Schlüsseldatei konnte nicht in die Zieldatei geschrieben werden. Die neue Zieldatei wurde wieder entfernt.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>Die versiegelte Schlüsseldatei konnte nicht in die Zieldatei geschrieben werden. Die neue Zieldatei ließ sich nicht entfernen und bleibt leer zurück.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>Die versiegelte Schlüsseldatei konnte nicht in die Zieldatei geschrieben werden, und die teilweise geschriebenen Daten ließen sich nicht wieder daraus entfernen.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>Dieses Passwort enthält Zeichen, die in der westlichen Codepage (Windows-1252) fehlen. Sie würden vor dem Versiegeln der Schlüsseldatei durch „?“ oder ein ähnliches einfaches Zeichen ersetzt, sodass das Passwort schwächer wäre, als es aussieht. Verwenden Sie nur Buchstaben, Ziffern und Zeichen aus dieser Codepage.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Schwache Schlüsseldatei: Diese Datei besteht größtenteils aus immer denselben Bytes (Nullen, eine leere oder dünn besetzte Datei, ein wiederholtes Muster). Ihre Tabellen enthalten daher nur wenige verschiedene Zeichen, und die erzeugten Passwörter sind leicht zu erraten. Wählen Sie stattdessen eine eigene Datei mit abwechslungsreichem Inhalt, etwa ein selbst aufgenommenes Foto oder ein komprimiertes Archiv eigener Dateien.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>Mittelmäßige Schlüsseldatei: Große Teile dieser Datei wiederholen dieselben Bytes. Ihre Tabellen sind daher weniger vielfältig als die eines gewöhnlichen Fotos oder Archivs, und manche Zeichen der Passwörter sind leichter zu erraten. Ein selbst aufgenommenes Foto oder ein komprimiertes Archiv eigener Dateien ergibt eine stärkere Schlüsseldatei.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Öffentliche Schlüsseldatei: Diese Datei gehört zum Betriebssystem oder zu seinen Programmen. Jeder mit demselben System hat genau dieselbe Datei und kann dieselben Tabellen erzeugen. Wählen Sie stattdessen eine eigene Datei, etwa ein selbst aufgenommenes Foto oder ein komprimiertes Archiv eigener Dateien.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>roter Stern</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>orangefarbener Kreis</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>gelbes Dreieck</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>grünes Quadrat</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>blaue Raute</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>lila Mond</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>rosa Blume</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>braunes Haus</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>rote Note</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>orangefarbene Fahne</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>gelbe Sonne</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>grünes Kreuz</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>blaue Krone</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>lila Pferd</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>rosa Stift</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>brauner Pfeil</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Fingerabdruck der Schlüsseldatei: %1; Code %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Fingerabdruck des Master-Passworts: %1; Code %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>Dieses Passwort enthält 1 Zeichen, das in der westlichen Codepage (Windows-1252) fehlt. Vor dem Hashen wird es durch „?“ oder ein ähnliches einfaches Zeichen ersetzt, sodass das Passwort wie ein einfacheres wirkt.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>Dieses Passwort enthält %n Zeichen, das in der westlichen Codepage (Windows-1252) fehlt. Vor dem Hashen wird es durch „?“ oder ein ähnliches einfaches Zeichen ersetzt, sodass das Passwort wie ein einfacheres wirkt.</numerusform>
            <numerusform>Dieses Passwort enthält %n Zeichen, die in der westlichen Codepage (Windows-1252) fehlen. Vor dem Hashen wird jedes durch „?“ oder ein ähnliches einfaches Zeichen ersetzt, sodass das Passwort wie ein einfacheres wirkt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>Das Zeichen U+0000 und alles danach werden in diesem Passwort ignoriert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>„%1“ (%2) durch „%3“</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> und %n weiteres</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Einige Zeichen fehlen in der westlichen Codepage (Windows-1252) und werden vor dem Hashen ersetzt: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>Das Zeichen U+0000 und alles danach werden ignoriert.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Dieser Text ergibt denselben Hash wie „%1“ und daher dieselben Passwörter wie jener Text.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>Die Schlüsseldatei konnte nicht verschlüsselt werden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>Am Ende von „%1“ wurde mit diesem Passwort keine verschlüsselte Schlüsseldatei gefunden.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Um die ganze Datei als eigenständige verschlüsselte Schlüsseldatei zu lesen, geben Sie --standalone an.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>Die Datei hat sich beim Lesen geändert (ein anderes Programm schreibt gerade in sie). Versuchen Sie es erneut, sobald sie gespeichert ist.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Ein anderes Programm verwendet die Datei. Es wurde nichts geändert; versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>Die Zieldatei ist die Schlüsseldatei selbst. An sich selbst angehängt, ergäbe die Schlüsseldatei von da an andere Passwörter und schützte nichts, denn ihre unverschlüsselten Bytes blieben davor stehen. Es wurde nichts geschrieben; wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>„%1“ wurde verschlüsselt an „%2“ angehängt (die Datei ließ sich danach nicht einbinden, um ihren Fingerabdruck zu zeigen).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>„%1“ wurde verschlüsselt an „%2“ angehängt; Fingerabdruck der Schlüsseldatei: %3 %4 (%5). Prüfen Sie ihn bei jedem Einbinden.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>Die Datei enthält %Ln Byte; eine Schlüsseldatei braucht mindestens %L1.</numerusform>
            <numerusform>Die Datei enthält %Ln Bytes; eine Schlüsseldatei braucht mindestens %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>Das Passwort muss mindestens %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>Warten auf ein anderes Programm, das &apos;%1&apos; verwendet …</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Diese Schlüsseldatei ist entartet: Ihre Tabellen sind nahezu gleichförmig.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Sie messen %1 Bit pro Zeichen (ein Foto oder ein komprimiertes Archiv ergibt etwa 6,5), und das häufigste Zeichen, &apos;%2&apos;, füllt %3 Prozent davon, daher sind ihre Passwörter weit leichter zu erraten als üblich.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Trotzdem verwenden? Sie ergibt dieselben Passwörter wie bisher; für neue Passwörter ist ein eigenes Foto oder ein komprimiertes Archiv eigener Dateien eine starke Schlüsseldatei.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Geben Sie %1 an, um sie trotzdem zu verwenden.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>Entartete Schlüsseldatei, wie gewünscht verwendet: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Entartete Schlüsseldatei, wie gewünscht verwendet: Ihre Tabellen sind nahezu gleichförmig, daher sind ihre Passwörter weit leichter zu erraten als üblich. Ein eigenes Foto oder ein komprimiertes Archiv eigener Dateien ist eine starke Schlüsseldatei.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>Dieses Master-Passwort enthält Zeichen, die in der westlichen Codepage (Windows-1252) fehlen. Nur Buchstaben, Ziffern und Zeichen dieser Codepage zählen: Jedes andere Zeichen wird als „?“ oder als ähnlicher einfacher Buchstabe gehasht, sodass das Passwort wie ein einfacheres wirkt. Verwenden Sie nur Zeichen dieser Codepage. Ein solches, früher verwendetes Master-Passwort ergibt seine Passwörter wieder, wenn jedes dieser Zeichen so eingegeben wird, wie es gehasht wird: als „?“ oder als einfacher Buchstabe („A“ für „Ā“).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>In seiner ASCII-Form „%1“ eingegeben, zählt jedes Zeichen des Namens.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>In dieser Datei wurde mit diesem Passwort keine verschlüsselte Schlüsseldatei gefunden, daher wurde die ganze Datei als eigenständige verschlüsselte Schlüsseldatei gelesen. Sofern sie keine ist, bedeutet das meist ein falsches Passwort, eine Verschlüsselung auf diese Datei, die vor ihrem Ende abgebrochen wurde und vor der keine vollständige liegt, oder eine nach dem Verschlüsseln geänderte Datei: Die Passwörter werden falsch sein.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>Die verschlüsselte Schlüsseldatei am Ende dieser Datei lässt sich mit diesem Passwort nicht öffnen: Eine spätere Verschlüsselung wurde vor ihrem Ende abgebrochen (das Programm wurde beendet oder der Rechner fiel aus), oder sie wurde mit einem anderen Passwort erstellt. Geladen wurde die letzte vollständige verschlüsselte Schlüsseldatei davor, die sich mit diesem Passwort öffnen lässt: Prüfen Sie ihren Fingerabdruck und verschlüsseln Sie erneut, damit am Ende wieder eine vollständige steht.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>Farben können sich ähneln: Vergleichen Sie die Formen und den vierstelligen Code.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>Die ganze Datei als eigenständige verschlüsselte Schlüsseldatei lesen?</translation>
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
        <translation>Aufruf: tessaro [--help | --version | [--] DATEI]

Tessaro Generator: leitet das Passwort für eine Website aus einer Schlüsseldatei Ihrer Wahl,
dem Namen der Website und optional einem Master-Passwort und Benutzernamen ab. Nichts wird gespeichert.

  DATEI      mit DATEI als Schlüsseldatei starten, als wäre sie auf das Fenster gezogen worden
  --         was folgt, ist die Datei, auch wenn sie mit „-“ beginnt
  --help     diese Hilfe anzeigen und beenden
  --version  die Version anzeigen und beenden

Die Optionen von Qt selbst (zum Beispiel -platform wayland) werden ebenfalls angenommen.
tessaro-cli erledigt dieselbe Arbeit im Terminal.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>Quelldatei:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Die Schlüsseldatei mit AES-256 verschlüsseln:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Verschlüsselte Schlüsseldatei erstellen</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>Keine Eingabedatei angegeben.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Eine vorhandene Schlüsseldatei entschlüsseln:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Schlüsseldatei einbinden</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>Hier erscheint das erzeugte Passwort.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Schlüsseldatei (beliebige Datei über 50 KB) hierher ziehen.</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Bitte zuerst den Pool mit einer Schlüsseldatei über 50 KB füllen.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>Ü&amp;ber Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>Sonder&amp;zeichen (z. B. @#$!)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>Datei und Passwort &amp;verbergen</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>&amp;Einbinden...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>Ver&amp;schlüsseln...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>Ablage &amp;leeren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Einfü&amp;gen</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Name der Anwendung/Website:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>Ihr neues Passwort:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Erzeugen Sie das Passwort einer Website oder Anwendung aus ihrem Namen und der gewählten Schlüsseldatei:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>Schlüsseldatei (Tabula recta):</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Passwortlänge (6–64):</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Master-Passwort (optional):</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Benutzername (optional):</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Namen der Anwendung oder Website einfügen</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Benutzernamen einfügen</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Passwort in die Zwischenablage kopieren (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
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
        <translation>Kopiert; die Zwischenablage wird in %1 s geleert</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
</TS>
