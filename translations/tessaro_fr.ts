<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>Le fichier est trop petit.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>Le chemin n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination en écriture.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>La destination n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un périphérique ou un tube). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>Impossible d&apos;écrire le fichier clé scellé dans le fichier de destination. Le fichier de destination n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>Impossible d&apos;écrire le fichier clé scellé dans le fichier de destination. Le nouveau fichier de destination a été supprimé.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>Impossible d&apos;écrire le fichier clé scellé dans le fichier de destination. Le nouveau fichier de destination n&apos;a pas pu être supprimé et reste vide.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>Impossible d&apos;écrire le fichier clé scellé dans le fichier de destination, et les données partiellement écrites n&apos;ont pas pu en être retirées.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>Ce mot de passe contient des caractères absents de la page de code occidentale (Windows-1252). Ils seraient remplacés par «&#xa0;?&#xa0;» ou un caractère simple similaire avant le scellement du fichier clé&#xa0;: le mot de passe serait donc plus faible qu&apos;il n&apos;y paraît. N&apos;utilisez que des lettres, des chiffres et des signes de cette page de code.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Fichier clé faible&#xa0;: ce fichier contient surtout les mêmes octets répétés (des zéros, un fichier vide ou creux, un motif répété)&#xa0;; ses tables ne contiennent donc que quelques caractères différents et les mots de passe qu&apos;il produit sont faciles à deviner. Choisissez plutôt un fichier personnel au contenu varié, comme une photo que vous avez prise ou une archive compressée de vos propres fichiers.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>Fichier clé moyen&#xa0;: de grandes parties de ce fichier répètent les mêmes octets&#xa0;; ses tables sont donc moins variées que celles d&apos;une photo ou d&apos;une archive ordinaire et certains caractères des mots de passe sont plus faciles à deviner. Une photo que vous avez prise ou une archive compressée de vos propres fichiers fait un fichier clé plus solide.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Fichier clé public&#xa0;: ce fichier est fourni avec le système d&apos;exploitation ou ses programmes&#xa0;; toute personne ayant le même système possède exactement le même fichier et peut construire les mêmes tables. Choisissez plutôt un fichier personnel, comme une photo que vous avez prise ou une archive compressée de vos propres fichiers.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>étoile rouge</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>cercle orange</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triangle jaune</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>carré vert</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>losange bleu</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>lune violette</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>fleur rose</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>maison marron</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>note rouge</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>drapeau orange</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>soleil jaune</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>croix verte</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>couronne bleue</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>cheval violet</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>crayon rose</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>flèche marron</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Empreinte du fichier clé&#xa0;: %1&#xa0;; code %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Empreinte du mot de passe maître&#xa0;: %1&#xa0;; code %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>Ce mot de passe contient 1 caractère absent de la page de code occidentale (Windows-1252). Avant le hachage, il est remplacé par «&#xa0;?&#xa0;» ou un caractère simple similaire&#xa0;: le mot de passe se comporte donc comme un mot de passe plus simple.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>Ce mot de passe contient %n caractère absent de la page de code occidentale (Windows-1252). Avant le hachage, il est remplacé par «&#xa0;?&#xa0;» ou un caractère simple similaire&#xa0;: le mot de passe se comporte donc comme un mot de passe plus simple.</numerusform>
            <numerusform>Ce mot de passe contient %n caractères absents de la page de code occidentale (Windows-1252). Avant le hachage, chacun est remplacé par «&#xa0;?&#xa0;» ou un caractère simple similaire&#xa0;: le mot de passe se comporte donc comme un mot de passe plus simple.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>Le caractère U+0000 et tout ce qui le suit dans ce mot de passe sont ignorés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>«&#xa0;%1&#xa0;» (%2) par «&#xa0;%3&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Certains caractères sont absents de la page de code occidentale (Windows-1252) et sont remplacés avant le hachage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>Le caractère U+0000 et tout ce qui le suit sont ignorés.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Ce texte donne le même hachage que «&#xa0;%1&#xa0;» et donc les mêmes mots de passe que ce texte.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>Impossible de chiffrer le fichier clé. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>Aucun fichier clé scellé n&apos;a été trouvé à la fin de «&#xa0;%1&#xa0;» avec ce mot de passe.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Pour lire le fichier entier comme un fichier clé scellé autonome, indiquez --standalone.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Saisissez au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>Le fichier a changé pendant sa lecture (un autre programme est en train de l&apos;écrire). Réessayez une fois qu&apos;il sera enregistré.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Un autre programme utilise le fichier. Rien n’a été modifié ; réessayez lorsqu’il aura terminé.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>Le fichier de destination est le fichier clé lui-même. Scellé sur lui-même, le fichier clé donnerait ensuite d&apos;autres mots de passe et ne protégerait rien, car ses octets en clair restent devant. Rien n&apos;a été écrit&#xa0;; choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>«&#xa0;%1&#xa0;» a été scellé sur «&#xa0;%2&#xa0;» (impossible de le monter ensuite pour afficher son empreinte).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>«&#xa0;%1&#xa0;» a été scellé sur «&#xa0;%2&#xa0;»&#xa0;; empreinte du fichier clé&#xa0;: %3 %4 (%5). Vérifiez-la à chaque montage.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>Le fichier contient %Ln octet ; un fichier clé doit en contenir au moins %L1.</numerusform>
            <numerusform>Le fichier contient %Ln octets ; un fichier clé doit en contenir au moins %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>Le mot de passe doit comporter au moins %1 caractères.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>En attente d’un autre programme qui utilise « %1 »…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Ce fichier clé est dégénéré : ses tables sont presque uniformes.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Elles mesurent %1 bits par caractère (une photo ou une archive compressée donne environ 6,5), et le caractère le plus fréquent, « %2 », en occupe %3 pour cent ; ses mots de passe sont donc bien plus faciles à deviner que d’habitude.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>L’utiliser quand même ? Il donne les mêmes mots de passe qu’avant ; pour de nouveaux mots de passe, une photo que vous avez prise ou une archive compressée de vos propres fichiers fait un fichier clé solide.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Indiquez %1 pour l’utiliser quand même.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>Fichier clé dégénéré, utilisé à votre demande : %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Fichier clé dégénéré, utilisé à votre demande : ses tables sont presque uniformes, ses mots de passe sont donc bien plus faciles à deviner que d’habitude. Une photo que vous avez prise ou une archive compressée de vos propres fichiers fait un fichier clé solide.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>Ce mot de passe maître contient des caractères absents de la page de code occidentale (Windows-1252). Seuls les lettres, chiffres et signes de cette page de code comptent&#xa0;: tout autre caractère est haché comme «&#xa0;?&#xa0;» ou comme une lettre simple semblable, et le mot de passe agirait comme un mot de passe plus simple. N&apos;utilisez que des caractères de cette page de code. Un tel mot de passe maître utilisé auparavant redonne ses mots de passe si chacun de ces caractères est tapé tel qu&apos;il est haché&#xa0;: «&#xa0;?&#xa0;», ou la lettre simple («&#xa0;A&#xa0;» pour «&#xa0;Ā&#xa0;»).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>Tapé sous sa forme ASCII, «&#xa0;%1&#xa0;», chaque caractère du nom compte.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>Aucun fichier clé scellé n&apos;a été trouvé dans ce fichier avec ce mot de passe&#xa0;; le fichier entier a donc été lu comme un fichier clé scellé autonome. S&apos;il n&apos;en est pas un, cela signifie en général un mauvais mot de passe, un scellement sur ce fichier interrompu avant la fin sans aucun scellement complet avant lui, ou un fichier modifié après le scellement&#xa0;: les mots de passe seront faux.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>Le fichier clé scellé à la fin de ce fichier ne s&apos;ouvre pas avec ce mot de passe&#xa0;: un scellement ultérieur a été interrompu avant la fin (le programme a été arrêté ou la machine s&apos;est éteinte), ou il a été fait avec un autre mot de passe. Le dernier fichier clé scellé complet qui le précède et s&apos;ouvre avec ce mot de passe a été monté&#xa0;: vérifiez son empreinte, et scellez à nouveau pour en remettre un complet à la fin.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>Les couleurs peuvent se ressembler&#xa0;: comparez les formes et le code de quatre caractères.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>Lire le fichier entier comme un fichier clé scellé autonome ?</translation>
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
        <translation>Utilisation : tessaro [--help | --version | [--] FICHIER]

Tessaro Generator : calcule le mot de passe d&apos;un site à partir d&apos;un fichier clé de votre choix,
du nom du site et, en option, d&apos;un mot de passe maître et d&apos;un nom d&apos;utilisateur. Rien n&apos;est enregistré.

  FICHIER    démarrer avec FICHIER comme fichier clé, comme s&apos;il avait été déposé sur la fenêtre
  --         ce qui suit est le fichier, même s&apos;il commence par « - »
  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Les options propres à Qt (par exemple -platform wayland) sont également acceptées.
tessaro-cli fait le même travail depuis un terminal.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>Fichier source&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Confirmation&#xa0;:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Chiffrer le fichier clé avec l&apos;algorithme AES-256&#xa0;:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Créer un fichier clé chiffré</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>Aucun fichier d&apos;entrée indiqué.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Déchiffrer un fichier clé existant&#xa0;:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Monter le fichier clé</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>Le mot de passe généré s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Déposez ici le fichier clé (tout fichier de plus de 50 Ko).</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Initialisez d&apos;abord le pool avec un fichier clé de plus de 50 Ko.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>À &amp;propos de Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>Inclure des &amp;symboles (@#$!)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>&amp;Masquer clé et mot de passe</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>Mo&amp;nter...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>&amp;Chiffrer la clé...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>&amp;Vider presse-papiers</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Coll&amp;er</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Nom de l&apos;application/du site&#xa0;:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>Votre nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Créez le mot de passe d&apos;un site ou d&apos;une application à partir de son nom et du fichier clé choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>Fichier clé de la tabula recta&#xa0;:</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Longueur (6 à 64)&#xa0;:</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Mot de passe maître (option)&#xa0;:</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Nom d&apos;utilisateur (option)&#xa0;:</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Coller le nom de l&apos;application ou du site</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Coller le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Copier le mot de passe dans le presse-papiers (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
</context>
<context>
    <name>tessaro::FieldMark</name>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s</source>
        <translation>Copié&#xa0;; le presse-papiers sera vidé dans %1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
</TS>
