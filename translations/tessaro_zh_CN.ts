<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>文件太小。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>该路径不是普通文件（而是文件夹、设备或管道）。</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>无法打开目标文件进行写入。</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>目标不是普通文件（而是文件夹、设备或管道）。未写入任何内容。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>无法将封装的密钥文件写入目标文件。目标文件保持原样。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>无法将封装的密钥文件写入目标文件。新建的目标文件已被删除。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>无法将封装的密钥文件写入目标文件。新建的目标文件无法删除，现为空文件。</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>无法将封装的密钥文件写入目标文件，且已写入的部分数据无法从中移除。</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>此密码包含西欧代码页（Windows-1252）以外的字符。在封装密钥文件之前，这些字符会被替换为“?”或相近的简单字符，密码因此会比看上去更弱。请只使用该代码页中的字母、数字和符号。</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>弱密钥文件：此文件大部分是反复出现的相同字节（全零、空文件或稀疏文件、重复的模式），因此其表中只有少数几种字符，生成的密码很容易被猜到。请改用您自己的、内容多样的文件，例如您拍摄的照片或您自己文件的压缩包。</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>一般的密钥文件：此文件有大段内容是重复的相同字节，因此其表不如普通照片或压缩包的表多样，密码中的某些字符更容易被猜到。用您拍摄的照片或您自己文件的压缩包作为密钥文件会更强。</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>公开的密钥文件：此文件随操作系统或其程序一起提供，使用相同系统的任何人都有完全相同的文件，并能生成相同的表。请改用您自己的文件，例如您拍摄的照片或您自己文件的压缩包。</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>红色星星</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>橙色圆形</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>黄色三角形</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>绿色方块</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>蓝色菱形</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>紫色月亮</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>粉色花朵</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>棕色房子</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>红色音符</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>橙色旗帜</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>黄色太阳</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>绿色十字</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>蓝色王冠</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>紫色骏马</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>粉色铅笔</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>棕色箭头</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>密钥文件指纹：%1；代码 %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>主密码指纹：%1；代码 %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>此密码中有 1 个字符不在西欧代码页（Windows-1252）中。计算哈希之前，它会被替换为“?”或相近的简单字符，因此该密码的效果如同一个更简单的密码。</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>此密码中有 %n 个字符不在西欧代码页（Windows-1252）中。计算哈希之前，每个这样的字符都会被替换为“?”或相近的简单字符，因此该密码的效果如同一个更简单的密码。</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>此密码中的字符 U+0000 及其后的所有内容都会被忽略。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>“%1”（%2）替换为“%3”</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform>，另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>部分字符不在西欧代码页（Windows-1252）中，会在计算哈希之前被替换：%1。</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>字符 U+0000 及其后的所有内容都会被忽略。</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>此文本的哈希与“%1”相同，因此生成的密码也与该文本相同。</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>无法加密密钥文件。未写入任何内容。</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>使用此密码未在“%1”末尾找到封装的密钥文件。</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>若要将整个文件当作独立的封装密钥文件读取，请指定 --standalone。</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>最多输入 %1 个字符。</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>读取期间文件发生了变化（另一个程序正在写入它）。请在它保存完成后重试。</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>另一个程序正在使用该文件。未做任何更改；请在它完成后重试。</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>目标文件就是密钥文件本身。若封装到其自身之上，该密钥文件此后将生成不同的密码，且起不到任何保护作用，因为其明文字节仍留在前面。未写入任何内容；请选择其他文件。</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>已将“%1”封装到“%2”上（无法重新挂载以显示其指纹）。</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>已将“%1”封装到“%2”上；密钥文件指纹：%3 %4（%5）。每次挂载时请核对。</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>该文件有 %Ln 字节；密钥文件至少需要 %L1 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>密码长度至少为 %1 个字符。</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>正在等待另一个正在使用“%1”的程序…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>此密钥文件是退化的：它的表几乎是均匀的。</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>它们每个字符只有 %1 比特（照片或压缩包约为 6.5），最常见的字符“%2”占了其中的 %3%，因此它的密码比通常容易猜得多。</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>仍然使用吗？它给出的密码与以前相同；要生成新密码，你自己拍的照片或你自己文件的压缩包是很强的密钥文件。</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>使用 %1 以仍然使用它。</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>退化的密钥文件，已按你的要求使用：%1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>退化的密钥文件，已按你的要求使用：它的表几乎是均匀的，因此它的密码比通常容易猜得多。你自己拍的照片或你自己文件的压缩包是很强的密钥文件。</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>此主密码包含西欧代码页（Windows-1252）以外的字符。只有该代码页中的字母、数字和符号才算数：其他字符在哈希时会变成“?”或相近的简单字母，因此密码的作用如同一个更简单的密码。请只使用该代码页中的字符。以前使用过这样的主密码时，把每个这样的字符按其哈希形式输入（“?”，或简单字母，如“Ā”输入“A”），即可得到原来的密码。</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>以 ASCII 形式“%1”输入时，名称中的每个字符都算数。</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>使用此密码未在此文件中找到封装的密钥文件，因此整个文件被当作独立的封装密钥文件读取。除非它确实是，否则这通常意味着密码错误、对此文件的封装在完成前被中断且之前没有完整的封装，或文件在封装后被修改过：生成的密码将是错误的。</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>此文件末尾的封装密钥文件无法用此密码打开：之后的一次封装在完成前被中断（程序被停止或机器断电），或是用另一个密码封装的。已挂载它之前最后一个可用此密码打开的完整封装密钥文件：请核对其指纹，并重新封装，使末尾重新有一个完整的。</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>颜色可能看起来相似：请比较形状和四个字符的代码。</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>将整个文件当作独立的封装密钥文件读取？</translation>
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
        <translation>用法：tessaro [--help | --version | [--] 文件]

Tessaro Generator：根据您选择的密钥文件、网站名称以及可选的主密码和用户名，
推导出该网站的密码。不保存任何内容。

  文件       以该文件作为密钥文件启动，如同把它拖放到了窗口上
  --         其后的参数是文件，即使它以“-”开头
  --help     显示此帮助并退出
  --version  显示版本并退出

同样接受 Qt 自身的选项（例如 -platform wayland）。
tessaro-cli 可在终端中完成同样的工作。
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator，版本 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgEncrypt</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>源文件：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>使用 AES-256 算法加密密钥文件：</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>创建加密的密钥文件</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>未指定输入文件。</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgMount</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>解密现有的密钥文件：</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>挂载密钥文件</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>生成的密码将显示在这里。</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>将密钥文件（任意大于 50 KB 的文件）拖放到这里。</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>请先用大于 50 KB 的密钥文件初始化字符池。</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>关于 Tessaro Generator(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>包含符号（如 @#$!）(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>隐藏密钥文件和密码(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>挂载(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>加密密钥文件(&amp;E)...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>清空剪贴板(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>粘贴(&amp;S)</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>应用/网站名称：</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>您的新密码：</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>根据网站或应用的名称和所选的密钥文件生成密码：</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>用于生成方表的密钥文件：</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>密码长度（6-64）：</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>主密码（可选）：</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>其他：</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>用户名（可选）：</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>粘贴应用或网站名称</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>粘贴用户名</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>将密码复制到剪贴板 (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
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
        <translation>已复制；剪贴板将在 %1 秒后清空</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
</TS>
