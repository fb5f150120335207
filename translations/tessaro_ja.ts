<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>ファイルサイズが小さすぎます。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>このパスは通常のファイルではありません（フォルダー、デバイス、またはパイプです）。</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>保存先のファイルを書き込み用に開けませんでした。</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>保存先は通常のファイルではありません（フォルダー、デバイス、またはパイプです）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>封印したキーファイルを保存先のファイルに書き込めませんでした。保存先のファイルは元のままです。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>封印したキーファイルを保存先のファイルに書き込めませんでした。新しく作った保存先のファイルは削除しました。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>封印したキーファイルを保存先のファイルに書き込めませんでした。新しく作った保存先のファイルは削除できず、空のまま残っています。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>封印したキーファイルを保存先のファイルに書き込めず、途中まで書き込んだデータも取り除けませんでした。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>入力したパスワードが一致しません。</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>このパスワードには西欧コードページ（Windows-1252）にない文字が含まれています。キーファイルを封印する前にそれらは「?」や似た単純な文字に置き換えられるため、パスワードは見た目より弱くなります。このコードページの文字、数字、記号だけを使ってください。</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>弱いキーファイル: このファイルの大部分は同じバイトの繰り返しです（ゼロ、空または疎なファイル、繰り返しパターン）。そのため表に含まれる文字は数種類しかなく、作られるパスワードは推測されやすくなります。代わりに、自分で撮った写真や自分のファイルの圧縮アーカイブなど、内容に変化のある自分のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>やや弱いキーファイル: このファイルの大部分は同じバイトの繰り返しです。そのため表の多様さは普通の写真やアーカイブに及ばず、パスワードの一部の文字が推測されやすくなります。自分で撮った写真や自分のファイルの圧縮アーカイブなら、より強いキーファイルになります。</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>公開されたキーファイル: このファイルはオペレーティングシステムやそのプログラムに付属しているため、同じシステムを使う人は誰でもまったく同じファイルを持ち、同じ表を作れます。代わりに、自分で撮った写真や自分のファイルの圧縮アーカイブなど、自分のファイルを選んでください。</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>赤い星</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>オレンジの丸</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>黄色い三角</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>緑の四角</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>青いひし形</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>紫の月</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>ピンクの花</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>茶色の家</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>赤い音符</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>オレンジの旗</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>黄色い太陽</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>緑の十字</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>青い王冠</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>紫の馬</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>ピンクの鉛筆</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>茶色の矢印</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>キーファイルの指紋: %1、コード %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>マスターパスワードの指紋: %1、コード %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>このパスワードには西欧コードページ（Windows-1252）にない文字が 1 個あります。ハッシュ化の前にその文字は「?」や似た単純な文字に置き換えられるため、パスワードはより単純なものと同じ働きになります。</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>このパスワードには西欧コードページ（Windows-1252）にない文字が %n 個あります。ハッシュ化の前にそれぞれ「?」や似た単純な文字に置き換えられるため、パスワードはより単純なものと同じ働きになります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>このパスワードの文字 U+0000 とそれ以降はすべて無視されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>「%1」（%2）を「%3」に</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform>、ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>一部の文字は西欧コードページ（Windows-1252）にないため、ハッシュ化の前に置き換えられます: %1。</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>文字 U+0000 とそれ以降はすべて無視されます。</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>このテキストは「%1」と同じハッシュになるため、そのテキストと同じパスワードになります。</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>キーファイルを暗号化できませんでした。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>このパスワードでは、「%1」の末尾に封印されたキーファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>ファイル全体を単独の封印キーファイルとして読み込むには、--standalone を指定してください。</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>%1 文字以内で入力してください。</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>読み込み中にファイルが変更されました（別のプログラムが書き込み中です）。保存が終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>別のプログラムがこのファイルを使用しています。何も変更されていません。そのプログラムの処理が終わってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>保存先のファイルはキーファイルそのものです。キーファイルをそれ自身に封印すると、以後は別のパスワードになり、平文のバイトが先頭に残るため何も守れません。何も書き込んでいません。別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>「%1」を「%2」に封印しました（指紋を表示するためのマウントができませんでした）。</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>「%1」を「%2」に封印しました。キーファイルの指紋: %3 %4（%5）。マウントのたびに確認してください。</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>このファイルは %Ln バイトです。キーファイルには %L1 バイト以上必要です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>パスワードは %1 文字以上にしてください。</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>「%1」を使用している別のプログラムを待っています…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>このキーファイルは縮退しています: 表がほぼ一様です。</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>表は 1 文字あたり %1 ビットです (写真や圧縮アーカイブでは約 6.5)。最も多い文字「%2」が %3 パーセントを占めるため、パスワードは通常よりはるかに推測しやすくなります。</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>それでも使用しますか? これまでと同じパスワードになります。新しいパスワードには、自分で撮った写真や自分のファイルの圧縮アーカイブが強いキーファイルになります。</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>それでも使用するには %1 を指定してください。</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>縮退したキーファイルを指示どおり使用しています: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>縮退したキーファイルを指示どおり使用しています: 表がほぼ一様なため、パスワードは通常よりはるかに推測しやすくなります。自分で撮った写真や自分のファイルの圧縮アーカイブが強いキーファイルになります。</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>このマスターパスワードには西欧コードページ（Windows-1252）にない文字が含まれています。数えられるのはこのコードページの文字、数字、記号だけで、それ以外の文字は「?」や似た単純な文字としてハッシュされるため、パスワードはより単純なものと同じように働きます。このコードページの文字だけを使ってください。以前このようなマスターパスワードを使っていた場合は、該当する文字をハッシュされる形（「?」、または「Ā」なら「A」のような単純な文字）で入力すると、以前と同じパスワードになります。</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>ASCII 形式「%1」で入力すれば、名前のすべての文字が数えられます。</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>このパスワードでは、このファイルに封印されたキーファイルが見つからなかったため、ファイル全体を単独の封印キーファイルとして読み込みました。実際にそうでない限り、これは通常、パスワードの誤り、このファイルへの封印が完了前に中断されそれ以前に完全な封印がないこと、または封印後にファイルが変更されたことを意味します。その場合、生成されるパスワードは正しくないものになります。</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>このファイルの末尾にある封印キーファイルは、このパスワードでは開けません。後の封印が完了前に中断されたか（プログラムが停止された、またはマシンが停止した）、別のパスワードで封印されています。それより前にある、このパスワードで開ける最後の完全な封印キーファイルをマウントしました。指紋を確認し、もう一度封印して末尾に完全なものを置いてください。</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>色は似て見えることがあります。形と 4 文字のコードを比べてください。</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>ファイル全体を単独の封印キーファイルとして読み込みますか？</translation>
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
        <translation>使い方: tessaro [--help | --version | [--] ファイル]

Tessaro Generator: 選んだキーファイル、サイト名、任意のマスターパスワードとユーザー名から
サイトのパスワードを導き出します。何も保存しません。

  ファイル   ファイルをキーファイルとして起動します（ウィンドウにドロップしたときと同じ）
  --         以降をファイル名として扱います（「-」で始まる名前も）
  --help     このヘルプを表示して終了します
  --version  バージョンを表示して終了します

Qt 自体のオプション（例: -platform wayland）も使えます。
tessaro-cli は同じ処理をターミナルから行います。
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator バージョン 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>元のファイル：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>パスワード確認：</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>AES-256 アルゴリズムでキーファイルを暗号化します：</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>暗号化キーファイルの作成</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>入力ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>既存のキーファイルを復号します：</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>キーファイルのマウント</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>生成されたパスワードがここに表示されます。</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>キーファイル（50 KB を超える任意のファイル）をここにドロップ</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>先に 50 KB を超えるキーファイルでプールを初期化してください。</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>Tessaro Generator について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>記号を含める（@#$! など）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>キーとパスワードを隠す(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>マウント(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>暗号化(&amp;E)...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>クリップボード消去(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>貼り付け(&amp;S)</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>アプリ/サイトの名前：</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>新しいパスワード：</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>サイトやアプリの名前と選んだキーファイルからパスワードを作成します：</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>タブラ・レクタ用キーファイル：</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>パスワードの長さ（6～64）：</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>マスターパスワード（任意）：</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>その他：</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>ユーザー名（任意）：</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>アプリまたはサイトの名前を貼り付け</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>ユーザー名を貼り付け</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>パスワードをクリップボードにコピー (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
</context>
<context>
    <name>tessaro::FieldMark</name>
    <message>
        <source>%1 s</source>
        <comment>seconds left</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s</source>
        <translation>コピーしました。クリップボードは %1 秒後に消去されます</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
</TS>
