<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>é um link, não uma nota de salvamento</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>não é um arquivo comum, portanto não é uma nota de salvamento</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>é maior do que uma nota de salvamento pode ser</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>não é uma nota de salvamento deste programa</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Um salvamento destes arquivos foi interrompido pelo encerramento do programa que o fazia, e não foi possível concluí-lo agora:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Já concluídos:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Um salvamento foi interrompido pelo encerramento do programa que o fazia. Agora ele foi concluído, e estes arquivos contêm as palavras desse salvamento, alinhados entre si:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>pertence a outro usuário, numa pasta em que só os donos podem substituir arquivos, por isso não foi substituído</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>foi alterado por outro programa</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>não pode ser salvo: a nota de salvamento ao lado dele não pode ser gravada</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>indica arquivos que um salvamento não poderia ter criado, por isso nada foi renomeado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>“%1” não é o nome de um arquivo na mesma pasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>“%1” não é um arquivo temporário de “%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>“%1” não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>não pode ser substituído</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>já existe, por isso não foi substituído</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>está protegido contra gravação, por isso não foi substituído</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>está em uso por outro programa, por isso não foi substituído</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>é a nota de um salvamento de outra versão do Vocora, então esse salvamento não foi concluído; seus arquivos estão como ficaram</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>não confere com o próprio resumo, então o salvamento que ela anota não foi concluído; seus arquivos estão como ficaram</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>é a nota de um salvamento que talvez ainda esteja em andamento, já que esta pasta não consegue bloquear arquivos, então foi deixada como está; foi escrita por</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>foi alterado depois que um salvamento dele foi interrompido, então esse salvamento não foi concluído e o arquivo está como está agora; as palavras que esse salvamento tinha para ele estão guardadas em</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Um salvamento foi interrompido pelo encerramento do programa que o fazia, e um arquivo dele mudou desde então, então ele não foi concluído e nenhum arquivo se perdeu:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Estes arquivos foram deixados como estão, já que um salvamento deles talvez ainda esteja em andamento:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Estes arquivos têm o nome de uma nota de salvamento, mas nenhum salvamento deste programa pode ser concluído com eles, então foram deixados como estão:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>A pasta destes arquivos não consegue bloqueá-los (por exemplo, uma pasta de rede cujo serviço de bloqueio não está em execução), então não é possível perceber outro programa editando-os, nem um salvamento ainda em andamento. Aqui, um salvamento confere os arquivos logo antes de substituí-los, e uma inicialização deixa como está um salvamento que talvez ainda esteja em andamento.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Sobre o Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Começar!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Oculta ou mostra a lista A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Oculta ou mostra a lista B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respostas certas</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Respostas erradas</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Sobre o Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Faça o teste!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listas de palavras</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>certas</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>erradas</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Observação: o caminho começa ou termina com um espaço.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 linha.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n linha.</numerusform>
            <numerusform>%n linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Som WAV de %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>O caminho é mais longo do que o sistema permite, por isso nenhum programa consegue abri-lo.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Este não é um arquivo comum.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>O som WAV não contém amostras.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Nenhum arquivo escolhido.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>O arquivo não contém linhas.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Nenhum som escolhido: o Vocora emite um bipe em vez disso.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 O Vocora emite um bipe em vez disso.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Nenhum: nada é aberto quando o Vocora inicia.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>A pasta é aberta quando o Vocora inicia.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>É aberto quando o Vocora inicia.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 linha, mas o arquivo de palavras B tem %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n linha, mas o arquivo de palavras B tem %1.</numerusform>
            <numerusform>%n linhas, mas o arquivo de palavras B tem %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 linha, mas o arquivo de palavras A tem %1. As linhas formam pares uma a uma, por isso os dois arquivos precisam do mesmo número de linhas.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n linha, mas o arquivo de palavras A tem %1. As linhas formam pares uma a uma, por isso os dois arquivos precisam do mesmo número de linhas.</numerusform>
            <numerusform>%n linhas, mas o arquivo de palavras A tem %1. As linhas formam pares uma a uma, por isso os dois arquivos precisam do mesmo número de linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Este é um programa: o Vocora pergunta antes de executá-lo ao iniciar.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nada foi salvo.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Estas são as palavras da demonstração, instaladas com o Vocora; elas não podem ser alteradas.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Não é possível gravar em %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Não há uma pasta pessoal onde criar a sua própria pasta do Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 não existe mais, por isso os arquivos não podem ser copiados para a sua própria pasta do Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Estas são as palavras da demonstração, instaladas com o Vocora; elas não podem ser alteradas aqui.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Não é possível gravar em %1, por isso as alterações não podem ser salvas aqui.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Copiar os arquivos de palavras e os sons para a sua própria pasta do Vocora, %1, e continuar lá? Nada seu que já estiver lá será substituído.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Criar a sua própria pasta do Vocora, %1, com uma cópia dos arquivos de palavras, dos sons e do config.cfg, e continuar lá? A partir de então, o Vocora aberto pelo menu iniciará nessa pasta.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>A sua própria pasta do Vocora não foi criada: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Não foi possível criar a sua própria pasta do Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>não é possível criar</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não é possível ler</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 é uma pasta, não um arquivo de palavras.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Nenhum arquivo de palavras foi indicado.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Não é um som WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Não é um som WAV que o Vocora consiga ler: blocos demais.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Não é possível ler o arquivo até o fim.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Não é um som WAV: o bloco de formato está truncado.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Não é um som WAV: as amostras vêm antes do formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Não é um som WAV: não há bloco de formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Não é um som WAV: não há amostras.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Um som WAV com %1 canais, que o Vocora não consegue tocar.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Uma taxa de amostragem de %1 Hz, que nenhum dispositivo de som reproduz (%2 a %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Um formato WAV compactado ou incomum, que o Vocora não consegue tocar.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Não é um som WAV que o Vocora consiga ler: o tamanho do quadro não corresponde ao formato.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>A leitura foi interrompida.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>O arquivo declara entidades próprias (&lt;!DOCTYPE ... [...]&gt;), algo de que um arquivo de vocabulário nunca precisa, por isso ele não é lido.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Uma tag tem mais de %1 atributos, mais do que qualquer arquivo de vocabulário tem, por isso o arquivo não é lido.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>O arquivo está na codificação %1, na qual o Vocora não lê arquivos de vocabulário.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Os elementos estão aninhados em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Uma palavra tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Idioma %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>O arquivo contém mais de %1 MB de texto.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>é grande demais para a memória disponível</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>edição de palavra</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>remoção de par</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>remoção de pares</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>movimento para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>movimento para baixo</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>ordenação pela lista A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>ordenação pela lista B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>remoção de palavra com subida da lista</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>inserção de palavra com descida da lista</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>um arquivo que não existe</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 foi alterado por outro programa depois de ser aberto: agora é um link para %2. Substituir %2 pelas palavras exibidas aqui?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 foi alterado por outro programa depois de ser aberto. Substituí-lo pelas palavras exibidas aqui?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Abrir os dois arquivos de novo como estão agora? As palavras alteradas aqui desde o último salvamento seriam perdidas; caso contrário, elas continuam aqui, não salvas.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 já está aberto em outra instância do words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 e %2 já estão abertos em outra instância do words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Você pode continuar aqui: antes de cada salvamento, esta instância verifica se nenhum dos arquivos foi alterado desde que os leu e, se algum foi, não salva nada e oferece lê-los de novo.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 foi alterado no disco por outro programa depois de ser aberto.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 foram alterados no disco por outro programa depois de serem abertos.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Abrir os dois arquivos de novo como estão agora?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Não há memória suficiente para ordenar %1 pares; eles mantêm a ordem atual.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palavra</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palavra</numerusform>
            <numerusform>%Ln palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>As listas não estão alinhadas: %1 tem %2 e %3 tem %4, então 1 linha tem palavra em um lado só. Ela está marcada com “!”. Digite a palavra que falta, remova a linha ou, se uma lista perdeu ou ganhou uma linha, corrija com %5 ou %6 na primeira palavra fora do lugar.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>As listas não estão alinhadas: %1 tem %2 e %3 tem %4, então %n linha tem palavra em um lado só. Ela está marcada com “!”. Digite a palavra que falta, remova essa linha ou, se uma lista perdeu ou ganhou uma linha, corrija com %5 ou %6 na primeira palavra fora do lugar.</numerusform>
            <numerusform>As listas não estão alinhadas: %1 tem %2 e %3 tem %4, então %n linhas têm palavra em um lado só. Elas estão marcadas com “!”. Digite as palavras que faltam, remova essas linhas ou, se uma lista perdeu ou ganhou uma linha, corrija com %5 ou %6 na primeira palavra fora do lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>Em %1 não há um config.cfg que indique dois arquivos de palavras. Crie dois em Arquivo &gt; Novos arquivos de palavras, abra dois em Arquivo &gt; Abrir arquivos de palavras ou importe pares em Arquivo &gt; Importar.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>As duas listas são o arquivo %1, por isso as alterações não podem ser salvas.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: o caminho é mais longo do que o sistema permite, por isso o arquivo não pode ser lido nem salvo.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 existe, mas não pode ser lido; ele não será substituído.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 foi alterado por outro programa depois de ser aberto, então salvar só %2 deixaria os dois arquivos desalinhados. Nada foi salvo.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 linha tem palavra em um lado só, então os dois arquivos não ficarão alinhados. Salvar mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n linha tem palavra em um lado só, então os dois arquivos não ficarão alinhados. Salvar mesmo assim?</numerusform>
            <numerusform>%n linhas têm palavra em um lado só, então os dois arquivos não ficarão alinhados. Salvar mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: o caminho é mais longo do que o sistema permite, por isso ele não pode ser salvo. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 existe, mas não pode ser lido, por isso não foi substituído. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 está em %2, que não consegue guardar a palavra “%3” como ela é. Salvar %1 como UTF-8 em vez disso?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>As duas listas são o mesmo arquivo, então salvar uma alteraria a outra. Nada foi salvo.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Nada foi salvo.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Nada foi salvo: um arquivo não pôde ser substituído depois que o outro já tinha sido, por isso o outro foi restaurado, e os dois arquivos estão como estavam.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Nem todos os arquivos foram salvos.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 não pode ser lido.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 é grande demais para a memória disponível, por isso não foi importado.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 e %2 são grandes demais para a memória disponível, por isso não foram abertos. As palavras exibidas não foram alteradas.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Selecione primeiro um idioma</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Certo</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Errado</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Errado. Dica: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Não há pares de palavras para testar. Verifique os arquivos de palavras no config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Errado – o certo é “%1”</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 certas, ou seja, %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Nada bom, você precisa praticar MUITO mais</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Nada bom, você precisa praticar mais</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Razoável, mas você deveria praticar mais</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Bom.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Perfeito!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 com marca de ordem de bytes</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 little-endian</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 big-endian</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>Um caminho não pode conter quebra de linha.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Um caminho não pode terminar com um retorno de carro: o Vocora o descartaria.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Um caminho não pode conter o caractere NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Lista A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Lista B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora versão %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Treinar palavras</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Teste do Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Fecha a janela do teste. Shift+Tab leva você a Começar!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab leva você ao campo de resposta.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Não há config.cfg nesta pasta</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>O config.cfg não indica nenhum arquivo de palavras</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>O config.cfg indica um programa para abrir ao iniciar:

%1

Abri-lo significa executá-lo, e um programa pode alterar qualquer coisa neste computador. Executá-lo?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Prática do Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Uma palavra escolhida aqui é a pergunta, com a resposta na lista B. Um clique leva você ao campo de resposta; pelo teclado são três toques em Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Uma palavra escolhida aqui é a pergunta, com a resposta na lista A. Um clique leva você ao campo de resposta; pelo teclado são dois toques em Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Nenhuma pergunta. Escolha uma palavra na lista A ou na lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Pergunta: %1. Resposta da lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Pergunta: %1. Resposta da lista A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Respostas certas: %1. Respostas erradas: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Nenhuma pergunta. Pressione Começar! para iniciar o teste.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Configurações do Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Arquivo de palavras A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Arquivos de palavras (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Escolher o arquivo de palavras A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Arquivo de palavras B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Escolher o arquivo de palavras B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Som de acerto</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Sons WAV (*.wav);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Escolher o som de acerto</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Som de erro</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Escolher o som de erro</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Arquivo de inicialização</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Escolher o arquivo de inicialização</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Configurações do Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Arquivos de palavras</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Ao iniciar o Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Salvar e iniciar o Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Arquivo de configurações: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>Não é possível ler o config.cfg, por isso ele não será substituído.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Ainda não há config.cfg aqui: salvar vai criá-lo.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Alterações ainda não salvas.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>Não é possível ler o config.cfg, por isso ele não foi substituído.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Nenhuma alteração para salvar.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Salvo na sua própria pasta do Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>A sua própria pasta do Vocora já tem um config.cfg. Substituí-lo por estas configurações?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>Não é mais possível ler o config.cfg, por isso ele não foi substituído.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>O config.cfg foi alterado por outro programa depois de ser aberto. Salvar nele as configurações alteradas aqui? As demais ficam como estão agora no arquivo.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>O config.cfg foi removido por outro programa depois de ser aberto. Criá-lo de novo com as configurações exibidas aqui?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Não salvo: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>Não foi possível salvar %1: %2. O arquivo no disco não foi alterado.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>As configurações foram salvas, mas o Vocora não foi encontrado ao lado deste programa, na sua instalação, nesta pasta nem no PATH, por isso não foi iniciado.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>As configurações foram salvas, mas não foi possível iniciar o Vocora: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>As configurações têm alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Salvá-las no config.cfg antes de fechar?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg está em %1, que não consegue guardar “%2” como é. Salvar config.cfg como UTF-8 em vez disso?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importar pares</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Valores separados (planilha)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Cartões de memorização (frente, tabulação, verso)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Arquivo de vocabulário (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>A primeira linha contém títulos, não palavras</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Ler como:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Adicionar os pares depois dos pares da tabela</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Substituir todos os pares da tabela</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lendo o arquivo…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Este arquivo não pode ser lido como arquivo de vocabulário: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Este arquivo tem um só idioma: %1. O Vocora forma pares com as palavras de dois idiomas, então não há nada para importar.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Este arquivo não indica nenhum idioma, então não há nada para importar.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Escolha dois idiomas diferentes.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 par para importar.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>ponto e vírgula</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Campos separados por %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 entrada sem as duas palavras será ignorada.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 linha sem duas palavras será ignorada.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n par para importar.</numerusform>
            <numerusform>%n pares para importar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n entrada sem as duas palavras será ignorada.</numerusform>
            <numerusform>%n entradas sem as duas palavras serão ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n linha sem duas palavras será ignorada.</numerusform>
            <numerusform>%n linhas sem duas palavras serão ignoradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(sem palavra)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Esta palavra não tem par na lista B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Esta palavra não tem par na lista A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Salvar arquivos de palavras como</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Novos arquivos de palavras</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Salvar as duas listas como novos arquivos:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Criar dois novos arquivos de palavras vazios, um para cada lista. A linha n do primeiro e a linha n do segundo formam um par.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Arquivo da lista A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Arquivo da lista B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Salvar ambos como UTF-8 (senão cada um mantém sua codificação)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Pasta para os arquivos de palavras</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Palavras do Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>uma palavra em qualquer das listas</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Abrir &amp;pasta...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Novos arquivos de palavras...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Salvar e iniciar o &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Exportar separado por tabulações...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Adicionar &amp;par</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para baix&amp;o</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Inserir palavra, descer a lista</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Remover pala&amp;vra, subir a lista</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Ordenar pela lista &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Localizar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Localizar pró&amp;xima</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Nada para salvar: os dois arquivos já contêm estas palavras.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Os dois arquivos foram salvos.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Não foi possível iniciar o Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>importação de %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Os pares não foram exportados.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>adição de par</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>As listas de palavras têm alterações não salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Pasta com config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Arquivo de palavras da lista A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Arquivo de palavras da lista B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importar pares</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Pares de palavras (*.csv *.tsv *.txt *.kvtml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Exportar pares</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Separado por tabulações (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Palavras do Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 já existe. Substituí-lo pelas palavras exibidas aqui?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 já existe. “Novos arquivos de palavras” cria arquivos novos; escolha outros nomes ou abra-o em Arquivo &gt; Abrir arquivos de palavras.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Os arquivos de palavras não foram criados.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Agora você está na sua própria pasta do Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>Não há config.cfg em %1, então, se for iniciado ali, o Vocora não mostrará nenhuma palavra.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>O config.cfg em %1 não indica nenhum arquivo de palavras.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>O config.cfg em %1 indica outros arquivos de palavras: %2 e %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Indicar %1 e %2 no config.cfg para que o Vocora os mostre?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Criar um novo config.cfg que indique %1 e %2, para que o Vocora os mostre?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>O config.cfg não foi alterado: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>O config.cfg não foi alterado.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>O config.cfg agora indica os arquivos de palavras.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 par exportado.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n par exportado.</numerusform>
            <numerusform>%n pares exportados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Abrir arquivos de pa&amp;lavras...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Salvar e iniciar</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Salvar e iniciar o Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Re&amp;mover pares</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Ordenar pela lista &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Localizar an&amp;terior</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (caminho longo demais)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (não pode ser lido)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (arquivo novo)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
</context>
</TS>
