<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>Файл слишком мал.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>Путь указывает не на обычный файл (а на папку, устройство или канал).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>Не удалось открыть целевой файл для записи.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>Место назначения — не обычный файл (а папка, устройство или канал). Ничего не записано.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>Не удалось записать запечатанный файл-ключ в целевой файл. Целевой файл остался без изменений.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>Не удалось записать запечатанный файл-ключ в целевой файл. Новый целевой файл удалён.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>Не удалось записать запечатанный файл-ключ в целевой файл. Новый целевой файл не удалось удалить, он остался пустым.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>Не удалось записать запечатанный файл-ключ в целевой файл, и частично записанные данные не удалось из него удалить.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>В этом пароле есть символы, которых нет в западной кодовой странице (Windows-1252). Перед запечатыванием файла-ключа они были бы заменены на «?» или похожий простой символ, и пароль оказался бы слабее, чем выглядит. Используйте только буквы, цифры и знаки из этой кодовой страницы.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Слабый файл-ключ: этот файл в основном состоит из одних и тех же повторяющихся байтов (нули, пустой или разреженный файл, повторяющийся шаблон), поэтому в его таблицах лишь несколько разных символов, а создаваемые пароли легко угадать. Выберите вместо него собственный файл с разнообразным содержимым, например сделанную вами фотографию или сжатый архив ваших файлов.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>Посредственный файл-ключ: большие части этого файла повторяют одни и те же байты, поэтому его таблицы менее разнообразны, чем у обычной фотографии или архива, и некоторые символы паролей легче угадать. Сделанная вами фотография или сжатый архив ваших файлов дадут более надёжный файл-ключ.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Общедоступный файл-ключ: этот файл поставляется с операционной системой или её программами, поэтому у любого с такой же системой есть точно такой же файл и он может построить те же таблицы. Выберите вместо него собственный файл, например сделанную вами фотографию или сжатый архив ваших файлов.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>красная звезда</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>оранжевый круг</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>жёлтый треугольник</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>зелёный квадрат</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>синий ромб</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>фиолетовая луна</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>розовый цветок</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>коричневый дом</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>красная нота</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>оранжевый флаг</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>жёлтое солнце</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>зелёный крест</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>синяя корона</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>фиолетовый конь</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>розовый карандаш</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>коричневая стрелка</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Отпечаток файла-ключа: %1; код %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Отпечаток мастер-пароля: %1; код %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>В этом пароле 1 символ, которого нет в западной кодовой странице (Windows-1252). Перед хешированием он заменяется на «?» или похожий простой символ, поэтому пароль работает как более простой.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>В этом пароле %n символ, которого нет в западной кодовой странице (Windows-1252). Перед хешированием каждый такой символ заменяется на «?» или похожий простой символ, поэтому пароль работает как более простой.</numerusform>
            <numerusform>В этом пароле %n символа, которых нет в западной кодовой странице (Windows-1252). Перед хешированием каждый из них заменяется на «?» или похожий простой символ, поэтому пароль работает как более простой.</numerusform>
            <numerusform>В этом пароле %n символов, которых нет в западной кодовой странице (Windows-1252). Перед хешированием каждый из них заменяется на «?» или похожий простой символ, поэтому пароль работает как более простой.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>Символ U+0000 и всё, что идёт после него в этом пароле, не учитываются.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>«%1» (%2) на «%3»</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Некоторых символов нет в западной кодовой странице (Windows-1252), и перед хешированием они заменяются: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>Символ U+0000 и всё, что идёт после него, не учитываются.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Хеш этого текста такой же, как у «%1», поэтому он даёт те же пароли, что и тот текст.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>Не удалось зашифровать файл-ключ. Ничего не записано.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>В конце «%1» с этим паролем не найден запечатанный файл-ключ.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Чтобы прочитать весь файл как отдельный запечатанный файл-ключ, укажите --standalone.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Введите не более %1 символов.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>Файл изменился во время чтения (его записывает другая программа). Повторите попытку, когда он будет сохранён.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Файл используется другой программой. Ничего не изменено; повторите попытку, когда она завершит работу.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>Файл назначения — это сам файл-ключ. Запечатанный в самого себя, файл-ключ стал бы давать другие пароли и ничего бы не защищал, так как его открытые байты остаются впереди. Ничего не записано; выберите другой файл.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>«%1» запечатан в «%2» (не удалось подключить его обратно, чтобы показать отпечаток).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>«%1» запечатан в «%2»; отпечаток файла-ключа: %3 %4 (%5). Сверяйте его при каждом подключении.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>Файл содержит %Ln байт, а файл-ключ должен содержать не менее %L1.</numerusform>
            <numerusform>Файл содержит %Ln байта, а файл-ключ должен содержать не менее %L1.</numerusform>
            <numerusform>Файл содержит %Ln байт, а файл-ключ должен содержать не менее %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>Пароль должен содержать не менее %1 символов.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>Ожидание другой программы, которая использует «%1»…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Этот ключевой файл вырожден: его таблицы почти однородны.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Они дают %1 бита на символ (фотография или сжатый архив дают около 6,5), а самый частый символ, «%2», занимает %3 процентов их ячеек, поэтому его пароли угадать намного проще обычного.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Всё равно использовать? Он даёт те же пароли, что и раньше; для новых паролей хорошим ключевым файлом будет ваша фотография или сжатый архив ваших файлов.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Укажите %1, чтобы всё равно использовать его.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>Вырожденный ключевой файл используется по вашему решению: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Вырожденный ключевой файл используется по вашему решению: его таблицы почти однородны, поэтому его пароли угадать намного проще обычного. Хорошим ключевым файлом будет ваша фотография или сжатый архив ваших файлов.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>В этом мастер-пароле есть символы, которых нет в западной кодовой странице (Windows-1252). Учитываются только буквы, цифры и знаки этой кодовой страницы: любой другой символ хешируется как «?» или как похожая простая буква, и пароль работает как более простой. Используйте только символы этой кодовой страницы. Такой мастер-пароль, использованный раньше, снова даёт свои пароли, если каждый такой символ ввести так, как он хешируется: «?» или простой буквой («A» вместо «Ā»).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>Если ввести имя в форме ASCII, «%1», учитывается каждый его символ.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>В этом файле с этим паролем не найден запечатанный файл-ключ, поэтому весь файл прочитан как отдельный запечатанный файл-ключ. Если это не так, то обычно это означает неверный пароль, запечатывание в этот файл, прерванное до конца, без полного перед ним, или файл, изменённый после запечатывания: пароли будут неверными.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>Запечатанный файл-ключ в конце этого файла не открывается этим паролем: более позднее запечатывание было прервано до конца (программу остановили или компьютер выключился) либо сделано с другим паролем. Смонтирован последний полный запечатанный файл-ключ перед ним, который открывается этим паролем: проверьте его отпечаток и запечатайте снова, чтобы в конце снова был полный.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>Цвета могут казаться одинаковыми: сравнивайте фигуры и код из четырёх символов.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>Прочитать весь файл как отдельный запечатанный файл-ключ?</translation>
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
        <translation>Использование: tessaro [--help | --version | [--] ФАЙЛ]

Tessaro Generator: получает пароль для сайта из выбранного вами файла-ключа, названия сайта
и, при желании, мастер-пароля и имени пользователя. Ничего не сохраняется.

  ФАЙЛ       начать с ФАЙЛА в качестве файла-ключа, как если бы его перетащили на окно
  --         дальше идёт файл, даже если его имя начинается с «-»
  --help     показать эту справку и выйти
  --version  показать версию и выйти

Собственные параметры Qt (например, -platform wayland) тоже принимаются.
tessaro-cli делает то же самое из терминала.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, версия 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgEncrypt</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>Исходный файл:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Повтор пароля:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Зашифровать файл-ключ алгоритмом AES-256:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Создание зашифрованного файла-ключа</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>Не указан входной файл.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgMount</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Расшифровать существующий файл-ключ:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Подключение файла-ключа</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>Здесь появится созданный пароль.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Перетащите сюда файл-ключ (любой файл больше 50 КБ).</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Сначала заполните пул файлом-ключом больше 50 КБ.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>&amp;О программе Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>&amp;Спецсимволы (@#$! и др.)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>Скрыть &amp;файл-ключ и пароль</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>&amp;Подключить...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>&amp;Зашифровать...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>О&amp;чистить буфер</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вс&amp;тавить</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Встав&amp;ить</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Название приложения/сайта:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>Ваш новый пароль:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Создайте пароль для сайта или приложения по его названию и выбранному файлу-ключу:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>Файл-ключ для tabula recta:</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Длина пароля (6–64):</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Мастер-пароль (если есть):</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Разное:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Пользователь (если есть):</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Вставить название приложения или сайта</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Вставить имя пользователя</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Скопировать пароль в буфер обмена (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Руководство пользователя</translation>
    </message>
</context>
<context>
    <name>tessaro::FieldMark</name>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s</source>
        <translation>Скопировано; буфер обмена очистится через %1 с</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
</TS>
