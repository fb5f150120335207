<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>El archivo es demasiado pequeño.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>La ruta no es un archivo normal (es una carpeta, un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>No se pudo abrir el archivo de destino para escribir.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>El destino no es un archivo normal (es una carpeta, un dispositivo o una tubería). No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>No se pudo escribir el archivo clave sellado en el archivo de destino. El archivo de destino no se ha modificado.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>No se pudo escribir el archivo clave sellado en el archivo de destino. El nuevo archivo de destino se ha eliminado.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>No se pudo escribir el archivo clave sellado en el archivo de destino. El nuevo archivo de destino no se pudo eliminar y queda vacío.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>No se pudo escribir el archivo clave sellado en el archivo de destino, y no se pudieron quitar de él los datos escritos en parte.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Las contraseñas introducidas no coinciden.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>Esta contraseña tiene caracteres que no están en la página de códigos occidental (Windows-1252). Se sustituirían por «?» o por un carácter simple parecido antes de sellar el archivo clave, de modo que la contraseña sería más débil de lo que parece. Use solo letras, cifras y signos de esa página de códigos.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Archivo clave débil: este archivo contiene sobre todo los mismos bytes una y otra vez (ceros, un archivo vacío o disperso, un patrón repetido), por lo que sus tablas solo tienen unos pocos caracteres distintos y las contraseñas que genera son fáciles de adivinar. Elija en su lugar un archivo propio de contenido variado, como una foto que haya tomado o un archivo comprimido de sus propios archivos.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>Archivo clave aceptable: gran parte de este archivo repite los mismos bytes, por lo que sus tablas son menos variadas que las de una foto o un archivo comprimido corrientes y algunos caracteres de las contraseñas son más fáciles de adivinar. Una foto que haya tomado o un archivo comprimido de sus propios archivos es un archivo clave más fuerte.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Archivo clave público: este archivo viene con el sistema operativo o sus programas, así que cualquiera con el mismo sistema tiene exactamente el mismo archivo y puede construir las mismas tablas. Elija en su lugar un archivo propio, como una foto que haya tomado o un archivo comprimido de sus propios archivos.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>estrella roja</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>círculo naranja</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triángulo amarillo</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>cuadrado verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>rombo azul</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>luna morada</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>flor rosa</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>casa marrón</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>nota roja</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>bandera naranja</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>sol amarillo</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>corona azul</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>caballo morado</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>lápiz rosa</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>flecha marrón</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Huella del archivo clave: %1; código %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Huella de la contraseña maestra: %1; código %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>Esta contraseña tiene 1 carácter que no está en la página de códigos occidental (Windows-1252). Antes del hash se sustituye por «?» o por un carácter simple parecido, así que la contraseña funciona como una más simple.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>Esta contraseña tiene %n carácter que no está en la página de códigos occidental (Windows-1252). Antes del hash se sustituye por «?» o por un carácter simple parecido, así que la contraseña funciona como una más simple.</numerusform>
            <numerusform>Esta contraseña tiene %n caracteres que no están en la página de códigos occidental (Windows-1252). Antes del hash, cada uno se sustituye por «?» o por un carácter simple parecido, así que la contraseña funciona como una más simple.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>El carácter U+0000 y todo lo que le sigue en esta contraseña se ignoran.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>«%1» (%2) por «%3»</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Algunos caracteres no están en la página de códigos occidental (Windows-1252) y se sustituyen antes del hash: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>El carácter U+0000 y todo lo que le sigue se ignoran.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Este texto da el mismo hash que «%1», así que genera las mismas contraseñas que ese texto.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>No se pudo cifrar el archivo clave. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>No se encontró ningún archivo clave sellado al final de «%1» con esta contraseña.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Para leer el archivo entero como un archivo clave sellado independiente, indique --standalone.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Escriba como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>El archivo cambió mientras se leía (otro programa lo está escribiendo). Vuelva a intentarlo cuando se haya guardado.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Otro programa está usando el archivo. No se ha cambiado nada; inténtelo de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>El archivo de destino es el propio archivo clave. Sellado sobre sí mismo, el archivo clave daría otras contraseñas a partir de entonces y no protegería nada, porque sus bytes sin cifrar quedan delante. No se ha escrito nada; elija otro archivo.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>Se selló «%1» sobre «%2» (no se pudo volver a montar para mostrar su huella).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>Se selló «%1» sobre «%2»; huella del archivo clave: %3 %4 (%5). Compruébela cada vez que lo monte.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>El archivo tiene %Ln byte; un archivo clave necesita al menos %L1.</numerusform>
            <numerusform>El archivo tiene %Ln bytes; un archivo clave necesita al menos %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>La contraseña debe tener al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>Esperando a otro programa que está usando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Este archivo de clave es degenerado: sus tablas son casi uniformes.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Miden %1 bits por carácter (una foto o un archivo comprimido da unos 6,5), y el carácter más frecuente, &apos;%2&apos;, ocupa el %3 por ciento de ellas, por lo que sus contraseñas son mucho más fáciles de adivinar de lo habitual.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>¿Usarlo de todos modos? Da las mismas contraseñas que antes; para contraseñas nuevas, una foto suya o un archivo comprimido de sus propios archivos es un archivo de clave sólido.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Indique %1 para usarlo de todos modos.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>Archivo de clave degenerado, usado como pidió: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Archivo de clave degenerado, usado como pidió: sus tablas son casi uniformes, por lo que sus contraseñas son mucho más fáciles de adivinar de lo habitual. Una foto suya o un archivo comprimido de sus propios archivos es un archivo de clave sólido.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>Esta contraseña maestra tiene caracteres que no están en la página de códigos occidental (Windows-1252). Solo cuentan las letras, cifras y signos de esa página de códigos: cualquier otro carácter se resume como «?» o como una letra simple parecida, de modo que la contraseña funcionaría como una más simple. Use solo caracteres de esa página de códigos. Una contraseña maestra así usada antes vuelve a dar sus contraseñas si cada uno de esos caracteres se escribe como se resume: «?», o la letra simple («A» por «Ā»).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>Escrito en su forma ASCII, «%1», cuenta cada carácter del nombre.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>No se encontró ningún archivo clave sellado en este archivo con esta contraseña, así que el archivo entero se leyó como un archivo clave sellado independiente. Salvo que lo sea, esto suele indicar una contraseña incorrecta, un sellado sobre este archivo que se interrumpió antes de terminar sin ninguno completo antes, o un archivo modificado después de sellarlo: las contraseñas serán incorrectas.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>El archivo clave sellado al final de este archivo no se abre con esta contraseña: un sellado posterior se interrumpió antes de terminar (se detuvo el programa o se apagó el equipo), o se hizo con otra contraseña. Se montó el último archivo clave sellado completo anterior que se abre con esta contraseña: compruebe su huella y vuelva a sellar para dejar uno completo al final.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>Los colores pueden parecerse: compare las formas y el código de cuatro caracteres.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>¿Leer el archivo entero como un archivo clave sellado independiente?</translation>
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
        <translation>Uso: tessaro [--help | --version | [--] ARCHIVO]

Tessaro Generator: obtiene la contraseña de un sitio a partir de un archivo clave que usted elige,
del nombre del sitio y, opcionalmente, de una contraseña maestra y un nombre de usuario. No se guarda nada.

  ARCHIVO    empezar con ARCHIVO como archivo clave, como si se hubiera soltado en la ventana
  --         lo que sigue es el archivo, aunque empiece por «-»
  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

También se aceptan las opciones propias de Qt (por ejemplo, -platform wayland).
tessaro-cli hace el mismo trabajo desde una terminal.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgEncrypt</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Confirmar:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Cifrar el archivo clave con el algoritmo AES-256:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Crear un archivo clave cifrado</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>No se ha indicado ningún archivo de entrada.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgMount</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Descifrar un archivo clave existente:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Montar el archivo clave</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>Aquí se mostrará la contraseña generada.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Arrastre aquí el archivo clave (cualquier archivo de más de 50 KB).</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Primero inicialice la reserva con un archivo clave de más de 50 KB.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>&amp;Acerca de Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>Incluir &amp;símbolos (@#$!...)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>&amp;Ocultar clave y contraseña</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>&amp;Montar...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>&amp;Cifrar archivo...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>&amp;Vaciar portapapeles</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;egar</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Pe&amp;gar</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Nombre de la aplicación/web:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>Su nueva contraseña:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Cree la contraseña de un sitio web o una aplicación a partir de su nombre y del archivo clave elegido:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>Archivo clave (tabula recta):</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Longitud (6 a 64):</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Contraseña maestra (opcional):</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Varios:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Usuario (opcional):</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Pegar el nombre de la aplicación o sitio web</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Pegar el nombre de usuario</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Copiar la contraseña al portapapeles (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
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
        <translation>Copiado; el portapapeles se vaciará en %1 s</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
</TS>
