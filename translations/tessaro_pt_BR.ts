<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The File size is too small.</source>
        <translation>O arquivo é pequeno demais.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The path is not a regular file (it is a folder, device or pipe).</source>
        <translation>O caminho não é um arquivo comum (é uma pasta, um dispositivo ou um pipe).</translation>
    </message>
    <message>
        <source>The destination file could not be opened for writing.</source>
        <translation>Não foi possível abrir o arquivo de destino para gravação.</translation>
    </message>
    <message>
        <source>The destination is not a regular file (it is a folder, device or pipe). Nothing was written.</source>
        <translation>O destino não é um arquivo comum (é uma pasta, um dispositivo ou um pipe). Nada foi gravado.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The destination file was left as it was.</source>
        <translation>Não foi possível gravar o arquivo-chave selado no arquivo de destino. O arquivo de destino ficou como estava.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file was removed again.</source>
        <translation>Não foi possível gravar o arquivo-chave selado no arquivo de destino. O novo arquivo de destino foi removido.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file. The new destination file could not be removed and is left empty.</source>
        <translation>Não foi possível gravar o arquivo-chave selado no arquivo de destino. O novo arquivo de destino não pôde ser removido e ficou vazio.</translation>
    </message>
    <message>
        <source>The sealed keyfile could not be written to the destination file, and the partly written data could not be removed from it.</source>
        <translation>Não foi possível gravar o arquivo-chave selado no arquivo de destino, e os dados gravados em parte não puderam ser removidos dele.</translation>
    </message>
    <message>
        <source>The passwords you entered do not match.</source>
        <translation>As senhas digitadas não coincidem.</translation>
    </message>
    <message>
        <source>This password has characters that are not in the Western code page (Windows-1252). They would be replaced by &quot;?&quot; or a similar plain character before the keyfile is sealed, so the password would be weaker than it looks. Use only letters, digits and signs from that code page.</source>
        <translation>Esta senha tem caracteres que não estão na página de código ocidental (Windows-1252). Eles seriam substituídos por &quot;?&quot; ou por um caractere simples parecido antes de selar o arquivo-chave, e a senha ficaria mais fraca do que parece. Use apenas letras, algarismos e sinais dessa página de código.</translation>
    </message>
    <message>
        <source>Weak keyfile: this file is mostly the same bytes over and over (zeros, an empty or sparse file, a repeated pattern), so its tables hold only a few different characters and the passwords it makes are easy to guess. Choose a file of your own with varied content instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Arquivo-chave fraco: este arquivo é formado principalmente pelos mesmos bytes repetidos (zeros, um arquivo vazio ou esparso, um padrão repetido), por isso suas tabelas têm poucos caracteres diferentes e as senhas geradas são fáceis de adivinhar. Em vez dele, escolha um arquivo seu com conteúdo variado, como uma foto que você tirou ou um arquivo compactado dos seus próprios arquivos.</translation>
    </message>
    <message>
        <source>Fair keyfile: large parts of this file repeat the same bytes, so its tables are less varied than those of an ordinary photo or archive and some password characters are easier to guess. A photo you took or a compressed archive of your own files makes a stronger keyfile.</source>
        <translation>Arquivo-chave razoável: grande parte deste arquivo repete os mesmos bytes, por isso suas tabelas são menos variadas que as de uma foto ou de um arquivo compactado comuns e alguns caracteres das senhas são mais fáceis de adivinhar. Uma foto que você tirou ou um arquivo compactado dos seus próprios arquivos é um arquivo-chave mais forte.</translation>
    </message>
    <message>
        <source>Public keyfile: this file came with the operating system or its programs, so everyone with the same system has the very same file and can build the same tables. Choose a file of your own instead, such as a photo you took or a compressed archive of your own files.</source>
        <translation>Arquivo-chave público: este arquivo veio com o sistema operacional ou seus programas, então qualquer pessoa com o mesmo sistema tem exatamente o mesmo arquivo e pode montar as mesmas tabelas. Em vez dele, escolha um arquivo seu, como uma foto que você tirou ou um arquivo compactado dos seus próprios arquivos.</translation>
    </message>
    <message>
        <source>red star</source>
        <translation>estrela vermelha</translation>
    </message>
    <message>
        <source>orange circle</source>
        <translation>círculo laranja</translation>
    </message>
    <message>
        <source>yellow triangle</source>
        <translation>triângulo amarelo</translation>
    </message>
    <message>
        <source>green square</source>
        <translation>quadrado verde</translation>
    </message>
    <message>
        <source>blue diamond</source>
        <translation>losango azul</translation>
    </message>
    <message>
        <source>purple moon</source>
        <translation>lua roxa</translation>
    </message>
    <message>
        <source>pink flower</source>
        <translation>flor rosa</translation>
    </message>
    <message>
        <source>brown house</source>
        <translation>casa marrom</translation>
    </message>
    <message>
        <source>red note</source>
        <translation>nota vermelha</translation>
    </message>
    <message>
        <source>orange flag</source>
        <translation>bandeira laranja</translation>
    </message>
    <message>
        <source>yellow sun</source>
        <translation>sol amarelo</translation>
    </message>
    <message>
        <source>green cross</source>
        <translation>cruz verde</translation>
    </message>
    <message>
        <source>blue crown</source>
        <translation>coroa azul</translation>
    </message>
    <message>
        <source>purple horse</source>
        <translation>cavalo roxo</translation>
    </message>
    <message>
        <source>pink pencil</source>
        <translation>lápis rosa</translation>
    </message>
    <message>
        <source>brown arrow</source>
        <translation>seta marrom</translation>
    </message>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Keyfile fingerprint: %1; code %2</source>
        <translation>Impressão digital do arquivo-chave: %1; código %2</translation>
    </message>
    <message>
        <source>Master password fingerprint: %1; code %2</source>
        <translation>Impressão digital da senha mestra: %1; código %2</translation>
    </message>
    <message>
        <source>This password has 1 character that is not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>Esta senha tem 1 caractere que não está na página de código ocidental (Windows-1252). Antes do hash, ele é substituído por &quot;?&quot; ou por um caractere simples parecido, e a senha funciona como uma mais simples.</translation>
    </message>
    <message numerus="yes">
        <source>This password has %n characters that are not in the Western code page (Windows-1252). Before hashing, each is replaced by &quot;?&quot; or a similar plain character, so the password works like a simpler one.</source>
        <translation>
            <numerusform>Esta senha tem %n caractere que não está na página de código ocidental (Windows-1252). Antes do hash, ele é substituído por &quot;?&quot; ou por um caractere simples parecido, e a senha funciona como uma mais simples.</numerusform>
            <numerusform>Esta senha tem %n caracteres que não estão na página de código ocidental (Windows-1252). Antes do hash, cada um é substituído por &quot;?&quot; ou por um caractere simples parecido, e a senha funciona como uma mais simples.</numerusform>
        </translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it in this password are ignored.</source>
        <translation>O caractere U+0000 e tudo o que vem depois dele nesta senha são ignorados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) by &quot;%3&quot;</source>
        <translation>&quot;%1&quot; (%2) por &quot;%3&quot;</translation>
    </message>
    <message numerus="yes">
        <source>, and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Some characters are not in the Western code page (Windows-1252) and are replaced before hashing: %1.</source>
        <translation>Alguns caracteres não estão na página de código ocidental (Windows-1252) e são substituídos antes do hash: %1.</translation>
    </message>
    <message>
        <source>The character U+0000 and everything after it are ignored.</source>
        <translation>O caractere U+0000 e tudo o que vem depois dele são ignorados.</translation>
    </message>
    <message>
        <source>This text hashes like &quot;%1&quot;, so it gives the same passwords as that text.</source>
        <translation>Este texto gera o mesmo hash que &quot;%1&quot; e, portanto, as mesmas senhas que esse texto.</translation>
    </message>
    <message>
        <source>The keyfile could not be encrypted. Nothing was written.</source>
        <translation>Não foi possível criptografar o arquivo-chave. Nada foi gravado.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found at the end of &apos;%1&apos; with this password.</source>
        <translation>Nenhum arquivo-chave selado foi encontrado no fim de “%1” com esta senha.</translation>
    </message>
    <message>
        <source>To read the whole file as a standalone sealed keyfile, give --standalone.</source>
        <translation>Para ler o arquivo inteiro como um arquivo-chave selado independente, informe --standalone.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Digite no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The file changed while it was read (another program is writing it). Try again once it is saved.</source>
        <translation>O arquivo mudou enquanto era lido (outro programa está gravando nele). Tente de novo quando ele estiver salvo.</translation>
    </message>
    <message>
        <source>Another program is using the file. Nothing was changed; try again when it has finished.</source>
        <translation>Outro programa está usando o arquivo. Nada foi alterado; tente novamente quando ele terminar.</translation>
    </message>
    <message>
        <source>The destination file is the keyfile itself. Sealed onto itself, the keyfile would give other passwords from then on and protect nothing, as its plain bytes stay in front. Nothing was written; choose another file.</source>
        <translation>O arquivo de destino é o próprio arquivo-chave. Selado sobre si mesmo, o arquivo-chave passaria a gerar outras senhas e não protegeria nada, pois os bytes dele sem criptografia ficam na frente. Nada foi gravado; escolha outro arquivo.</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos; (it could not be mounted back to show its fingerprint).</source>
        <translation>“%1” foi selado sobre “%2” (não foi possível montá-lo de volta para mostrar a impressão digital).</translation>
    </message>
    <message>
        <source>Sealed &apos;%1&apos; onto &apos;%2&apos;; keyfile fingerprint: %3 %4 (%5), check it at every mount.</source>
        <translation>“%1” foi selado sobre “%2”; impressão digital do arquivo-chave: %3 %4 (%5). Confira-a a cada montagem.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %Ln bytes; a keyfile needs at least %L1.</source>
        <translation>
            <numerusform>O arquivo tem %Ln byte; um arquivo-chave precisa de pelo menos %L1.</numerusform>
            <numerusform>O arquivo tem %Ln bytes; um arquivo-chave precisa de pelo menos %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your password must be at least %1 characters long.</source>
        <translation>A senha deve ter pelo menos %1 caracteres.</translation>
    </message>
    <message>
        <source>Waiting for another program that is using &apos;%1&apos;…</source>
        <translation>Aguardando outro programa que está usando &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>This keyfile is degenerate: its tables are nearly uniform.</source>
        <translation>Este arquivo-chave é degenerado: suas tabelas são quase uniformes.</translation>
    </message>
    <message>
        <source>They measure %1 bits per character (a photo or a compressed archive gives about 6.5), and the most frequent character, &apos;%2&apos;, fills %3 percent of them, so its passwords are far easier to guess than usual.</source>
        <translation>Elas medem %1 bits por caractere (uma foto ou um arquivo compactado dá cerca de 6,5), e o caractere mais frequente, &apos;%2&apos;, ocupa %3 por cento delas, então suas senhas são muito mais fáceis de adivinhar do que o normal.</translation>
    </message>
    <message>
        <source>Use it anyway? It gives the same passwords as before; for new passwords, a photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Usar mesmo assim? Ele dá as mesmas senhas de antes; para senhas novas, uma foto que você tirou ou um arquivo compactado dos seus próprios arquivos é um arquivo-chave forte.</translation>
    </message>
    <message>
        <source>Give %1 to use it anyway.</source>
        <translation>Informe %1 para usá-lo mesmo assim.</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: %1</source>
        <translation>Arquivo-chave degenerado, usado como você pediu: %1</translation>
    </message>
    <message>
        <source>Degenerate keyfile, used as you asked: its tables are nearly uniform, so its passwords are far easier to guess than usual. A photo you took or a compressed archive of your own files makes a strong keyfile.</source>
        <translation>Arquivo-chave degenerado, usado como você pediu: suas tabelas são quase uniformes, então suas senhas são muito mais fáceis de adivinhar do que o normal. Uma foto que você tirou ou um arquivo compactado dos seus próprios arquivos é um arquivo-chave forte.</translation>
    </message>
    <message>
        <source>This master password has characters that are not in the Western code page (Windows-1252). Only the letters, digits and signs of that code page count: any other character is hashed as &quot;?&quot; or as a similar plain letter, so the password would work like a simpler one. Use only characters of that code page. A master password like this used before gives its passwords again when each such character is typed as what it is hashed as: &quot;?&quot;, or the plain letter (&quot;A&quot; for &quot;Ā&quot;).</source>
        <translation>Esta senha mestra tem caracteres que não estão na página de código ocidental (Windows-1252). Só contam as letras, algarismos e sinais dessa página de código: qualquer outro caractere entra no hash como &quot;?&quot; ou como uma letra simples parecida, e a senha funcionaria como uma mais simples. Use apenas caracteres dessa página de código. Uma senha mestra assim usada antes volta a gerar as senhas dela quando cada um desses caracteres é digitado como entra no hash: &quot;?&quot;, ou a letra simples (&quot;A&quot; para &quot;Ā&quot;).</translation>
    </message>
    <message>
        <source>Typed in its ASCII form, &quot;%1&quot;, every character of the name counts.</source>
        <translation>Digitado na forma ASCII, &quot;%1&quot;, cada caractere do nome conta.</translation>
    </message>
    <message>
        <source>No sealed keyfile was found in this file with this password, so the whole file was read as a standalone sealed keyfile. Unless it is one, this usually means a wrong password, or a seal onto this file that was cut off before it finished with no complete one before it, or a file that was changed after sealing: the passwords will be wrong.</source>
        <translation>Nenhum arquivo-chave selado foi encontrado neste arquivo com esta senha, então o arquivo inteiro foi lido como um arquivo-chave selado independente. A menos que seja um, isso costuma indicar uma senha errada, uma selagem neste arquivo interrompida antes de terminar sem nenhuma completa antes dela, ou um arquivo alterado depois de selado: as senhas estarão erradas.</translation>
    </message>
    <message>
        <source>The sealed keyfile at the end of this file does not open with this password: a later seal was cut off before it finished (the program was stopped or the machine went down), or it was made with another password. The last complete sealed keyfile before it that opens with this password was mounted: check its fingerprint, and seal again to put a complete one at the end.</source>
        <translation>O arquivo-chave selado no fim deste arquivo não abre com esta senha: uma selagem posterior foi interrompida antes de terminar (o programa foi parado ou a máquina desligou), ou foi feita com outra senha. Foi montado o último arquivo-chave selado completo antes dele que abre com esta senha: confira a impressão digital dele e sele de novo para deixar um completo no fim.</translation>
    </message>
    <message>
        <source>Colours can look alike: compare the shapes and the four-character code.</source>
        <translation>As cores podem parecer iguais: compare as formas e o código de quatro caracteres.</translation>
    </message>
    <message>
        <source>Read the whole file as a standalone sealed keyfile?</source>
        <translation>Ler o arquivo inteiro como um arquivo-chave selado independente?</translation>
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
        <translation>Uso: tessaro [--help | --version | [--] ARQUIVO]

Tessaro Generator: obtém a senha de um site a partir de um arquivo-chave escolhido por você,
do nome do site e, opcionalmente, de uma senha mestra e um nome de usuário. Nada é armazenado.

  ARQUIVO    iniciar com ARQUIVO como arquivo-chave, como se tivesse sido solto na janela
  --         o que vem depois é o arquivo, mesmo que comece com &quot;-&quot;
  --help     mostrar esta ajuda e sair
  --version  mostrar a versão e sair

As opções do próprio Qt (por exemplo, -platform wayland) também são aceitas.
tessaro-cli faz o mesmo trabalho a partir de um terminal.
</translation>
    </message>
</context>
<context>
    <name>tessaro::CAboutDlg</name>
    <message>
        <source>Tessaro Generator, Version 1.0</source>
        <translation>Tessaro Generator, versão 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Re-type password:</source>
        <translation>Repita a senha:</translation>
    </message>
    <message>
        <source>Encrypt the keyfile with AES-256 algorithm:</source>
        <translation>Criptografar o arquivo-chave com o algoritmo AES-256:</translation>
    </message>
    <message>
        <source>Create an encrypted keyfile</source>
        <translation>Criar um arquivo-chave criptografado</translation>
    </message>
</context>
<context>
    <name>tessaro::CDlgKeyfile</name>
    <message>
        <source>No input file specified.</source>
        <translation>Nenhum arquivo de entrada especificado.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Decrypt an existing key file:</source>
        <translation>Descriptografar um arquivo-chave existente:</translation>
    </message>
    <message>
        <source>Mount the keyfile</source>
        <translation>Montar o arquivo-chave</translation>
    </message>
</context>
<context>
    <name>tessaro::CQuillonDlg</name>
    <message>
        <source>The converted password will be shown here.</source>
        <translation>A senha gerada será exibida aqui.</translation>
    </message>
    <message>
        <source>Drag and drop the key file( any file larger than 50KB ) here.</source>
        <translation>Arraste aqui o arquivo-chave (qualquer arquivo acima de 50 KB).</translation>
    </message>
    <message>
        <source>Please initialize the pool with a keyfile large than 50KB first.</source>
        <translation>Primeiro inicialize o pool com um arquivo-chave de mais de 50 KB.</translation>
    </message>
    <message>
        <source>&amp;About Tessaro Generator...</source>
        <translation>&amp;Sobre o Tessaro Generator...</translation>
    </message>
    <message>
        <source>&amp;Include symbols( e.g. @#$! )</source>
        <translation>Incluir &amp;símbolos (ex.: @#$!)</translation>
    </message>
    <message>
        <source>&amp;Hide Keyfile and password field</source>
        <translation>&amp;Ocultar arquivo-chave e senha</translation>
    </message>
    <message>
        <source>&amp;Mount...</source>
        <translation>&amp;Montar...</translation>
    </message>
    <message>
        <source>&amp;Encrypt Keyfile...</source>
        <translation>C&amp;riptografar...</translation>
    </message>
    <message>
        <source>Empty &amp;Clipboard</source>
        <translation>Limpar clip&amp;board</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Pa&amp;ste</source>
        <translation>Col&amp;ar</translation>
    </message>
    <message>
        <source>Application/Website&apos;s name:</source>
        <translation>Nome do aplicativo/site:</translation>
    </message>
    <message>
        <source>Your new password:</source>
        <translation>Sua nova senha:</translation>
    </message>
    <message>
        <source>Create the password for a website or application using its name and the keyfile you selected:</source>
        <translation>Crie a senha de um site ou aplicativo a partir do nome dele e do arquivo-chave escolhido:</translation>
    </message>
    <message>
        <source>Keyfile to build the tabula recta:</source>
        <translation>Arquivo-chave da tabula recta:</translation>
    </message>
    <message>
        <source>Password length( 6 - 64 ):</source>
        <translation>Tamanho da senha (6-64):</translation>
    </message>
    <message>
        <source>Master password( optional ):</source>
        <translation>Senha mestra (opcional):</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <translation>Diversos:</translation>
    </message>
    <message>
        <source>Username( optional ):</source>
        <translation>Nome de usuário (opcional):</translation>
    </message>
    <message>
        <source>Paste the application or website&apos;s name</source>
        <translation>Colar o nome do aplicativo ou site</translation>
    </message>
    <message>
        <source>Paste the username</source>
        <translation>Colar o nome de usuário</translation>
    </message>
    <message>
        <source>Copy the password to the clipboard (%1)</source>
        <translation>Copiar a senha para a área de transferência (%1)</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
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
        <translation>Copiado; a área de transferência será limpa em %1 s</translation>
    </message>
</context>
<context>
    <name>tessaro::Shell</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
</TS>
