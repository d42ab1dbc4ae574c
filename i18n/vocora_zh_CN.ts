<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>是链接，不是保存记录</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>不是普通文件，因此不是保存记录</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>大小超出了保存记录可能的上限</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>不是本程序的保存记录</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>以下文件的保存因执行保存的程序结束而中断，现在也无法完成：</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>执行保存的程序结束，导致一次保存中断。现已完成该保存，因此以下文件中是那次保存的单词，并且彼此对齐：</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>属于另一个用户，且位于只有所有者才能替换文件的文件夹中，因此未替换它</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>已被其他程序更改</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>无法保存：无法写入其旁边的保存记录</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>指定了保存不可能产生的文件，因此未重命名任何文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>“%1”不是其所在文件夹中的文件名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>“%1”不是为替换“%2”而准备的文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>“%1”不是普通文件</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>无法替换</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>已存在，因此未替换它</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>受写保护，因此未替换它</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>正被其他程序使用，因此未替换它</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>是另一个版本的 Vocora 的保存记录，因此该保存未完成；其文件保持原样</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>与其自身的摘要不符，因此它记录的保存未完成；其文件保持原样</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>是一个可能仍在进行的保存的记录，由于此文件夹无法锁定文件，因此未作处理；写入者为</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>在一次保存被中断后已被更改，因此该保存未完成，文件保持现状；该保存为它准备的单词存放在</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>一次保存因执行保存的程序结束而中断，之后其中一个文件被更改，因此未完成该保存，也没有丢失任何文件：</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>以下文件保持原样，因为对它们的保存可能仍在进行：</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>以下文件的名称与保存记录相同，但本程序的任何保存都无法借助它们完成，因此未作处理：</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>这些文件所在的文件夹无法锁定它们（例如锁定服务未运行的网络文件夹），因此无法察觉其他程序正在编辑它们，也无法察觉仍在进行的保存。此处的保存会在替换文件之前检查它们，启动时也不会处理可能仍在进行的保存。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>关于 Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>开始！</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>隐藏或显示列表 A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>隐藏或显示列表 B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>答对次数</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>答错次数</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>关于 Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>考考我！</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>单词列表</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>答对</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>答错</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> 注意：路径以空格开头或结尾。</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 行。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>时长 %1 秒的 WAV 音频。</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>路径长度超出系统允许的范围，因此任何程序都无法打开它。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>无法读取文件。</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>此 WAV 音频不含任何采样。</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>未选择文件。</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>此文件没有任何行。</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>未选择声音：Vocora 将改为发出蜂鸣声。</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora 将改为发出蜂鸣声。</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>无：Vocora 启动时不打开任何内容。</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Vocora 启动时将打开此文件夹。</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Vocora 启动时将打开它。</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>共 1 行，但单词文件 B 有 %1 行。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>共 %n 行，但单词文件 B 有 %1 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>共 1 行，但单词文件 A 有 %1 行。两个文件的同一行构成一个词对，因此两个文件的行数必须相同。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>共 %n 行，但单词文件 A 有 %1 行。两个文件的同一行构成一个词对，因此两个文件的行数必须相同。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>这是一个程序：Vocora 在启动时运行它之前会先询问。</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> 未保存任何内容。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>这些是随 Vocora 安装的演示单词，无法更改。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> 没有可用来创建你自己的 Vocora 文件夹的主文件夹。</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 已不存在，因此无法将其中的文件复制到你自己的 Vocora 文件夹。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>这些是随 Vocora 安装的演示单词，无法在此处更改。</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>无法写入 %1，因此无法在此处保存更改。</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>要将单词文件和声音复制到你自己的 Vocora 文件夹（%1）并在那里继续吗？那里已有的文件都不会被替换。</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>要创建你自己的 Vocora 文件夹（%1），在其中放入单词文件、声音和 config.cfg 的副本，并在那里继续吗？此后从菜单启动的 Vocora 都将在那里启动。</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>未创建你自己的 Vocora 文件夹：%1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>无法创建你自己的 Vocora 文件夹：%1。</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 是文件夹，不是单词文件。</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>未指定单词文件。</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>不是 WAV 音频。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>不是 Vocora 能读取的 WAV 音频：数据块过多。</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>无法将文件读取到末尾。</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>不是 WAV 音频：其格式块不完整。</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>不是 WAV 音频：采样数据位于格式信息之前。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>不是 WAV 音频：缺少格式块。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>不是 WAV 音频：没有采样数据。</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>这是 %1 声道的 WAV 音频，Vocora 无法播放。</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>采样率为 %1 Hz，没有任何音频设备能够播放（%2 至 %3 Hz）。</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>这是压缩的或不常见的 WAV 格式，Vocora 无法播放。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>不是 Vocora 能读取的 WAV 音频：其帧大小与格式不符。</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>已停止读取。</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>此文件声明了自己的实体（&lt;!DOCTYPE ... [...]&gt;），而词汇文件从不需要这些，因此不读取此文件。</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>有标签的属性超过 %1 个，多于任何词汇文件中的数量，因此不读取此文件。</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>此文件使用 %1 编码，而 Vocora 不读取此编码的词汇文件。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>元素嵌套超过 %1 层。</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>有单词超过 %1 个字符。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>语言 %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>此文件包含的文本超过 %1 MB。</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>文件太大，剩余内存不足</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>编辑单词</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>删除词对</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>删除词对</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>按列表 A 排序</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>按列表 B 排序</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>删除单词，列表上移</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>插入单词，列表下移</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>不存在的文件</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 在打开后已被其他程序更改：它现在是指向 %2 的链接。要用此处显示的单词替换 %2 吗？</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 在打开后已被其他程序更改。要用此处显示的单词替换它吗？</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>要按两个文件现在的状态重新打开它们吗？自上次保存以来在此处更改的单词将会丢失；若不重新打开，这些单词将以未保存状态保留在此处。</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 已在另一个 words.exe 中打开。</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 和 %2 已在另一个 words.exe 中打开。</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> 你可以在此继续：每次保存前，这个 words.exe 都会检查两个文件自读取以来是否都未被更改；如果有文件被更改，它将不保存任何内容，并提示重新读取这两个文件。</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 在打开后已在磁盘上被其他程序更改。</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 在打开后均已在磁盘上被其他程序更改。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> 要按两个文件现在的状态重新打开它们吗？</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>剩余内存不足，无法对 %1 个词对排序；它们保持原有顺序。</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 个单词</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln 个单词</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>两个列表未对齐：%1 有 %2，%3 有 %4，因此有 1 行只有一侧有单词。该行标有“!”。请输入缺少的单词或删除该行；如果某个列表少了或多了一行，请在第一个错位的单词上按 %5 或 %6 进行修正。</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>两个列表未对齐：%1 有 %2，%3 有 %4，因此有 %n 行只有一侧有单词。这些行标有“!”。请输入缺少的单词或删除这些行；如果某个列表少了或多了一行，请在第一个错位的单词上按 %5 或 %6 进行修正。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>%1 中没有指定两个单词文件的 config.cfg。请通过“文件 &gt; 新建单词文件”新建两个，通过“文件 &gt; 打开单词文件”打开两个，或通过“文件 &gt; 导入”导入词对。</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>两个列表都是文件 %1，因此无法保存更改。</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1：路径长度超出系统允许的范围，因此既无法读取也无法保存此文件。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 已存在但无法读取，因此不会替换它。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 在打开后已被其他程序更改，因此仅保存 %2 会使两个文件无法对齐。未保存任何内容。</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>有 1 行只有一侧有单词，两个文件将无法对齐。仍要保存吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>有 %n 行只有一侧有单词，两个文件将无法对齐。仍要保存吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1：路径长度超出系统允许的范围，因此无法保存。未保存任何内容。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 已存在但无法读取，因此不会替换它。未保存任何内容。</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 使用 %2 编码，无法原样保存单词“%3”。要改为以 UTF-8 保存 %1 吗？</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>两个列表是同一个文件，保存其中一个就会改变另一个。未保存任何内容。</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>未保存任何内容。

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>未保存任何内容：替换了一个文件后，另一个文件无法替换，因此已将前者恢复原状，两个文件均保持原样。</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>两个文件未能全部保存。

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 太大，剩余内存不足，因此未导入。</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 和 %2 太大，剩余内存不足，因此未打开。显示的单词保持不变。</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>请先选择一种语言</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>正确</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>错误。提示：%1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>没有可测试的词对。请检查 config.cfg 中的单词文件。</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>错误 - 应为“%1”</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%2 题中答对 %1 题，正确率 %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>不太好，你还需要大量练习</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>不太好，你得多加练习</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>还可以，但应该再多练练</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>很好。</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>完美！</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8（带 BOM）</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 小端序</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 大端序</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>路径不能包含换行符。</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>路径不能以回车符结尾：Vocora 会将其丢弃。</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>路径不能包含 NUL 字符。</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>列表 A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>列表 B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora 版本 %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>单词训练器</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora 考考我</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>关闭测试窗口。按 Shift+Tab 可到“开始！”按钮。</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>按 Shift+Tab 可到答案栏。</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>此文件夹中没有 config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg 未指定单词文件</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 为空</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg 指定在启动时打开一个程序：

%1

打开它就会运行它，而程序可以更改这台计算机上的任何内容。要运行它吗？</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora 练习</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>在这里选中的单词就是问题，答案在列表 B 中。单击会进入答案栏；用键盘则按三次 Tab。</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>在这里选中的单词就是问题，答案在列表 A 中。单击会进入答案栏；用键盘则按两次 Tab。</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>没有问题。请在列表 A 或列表 B 中选一个单词。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>问题：%1。答案来自列表 B。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>问题：%1。答案来自列表 A。</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>答对次数：%1。答错次数：%2。</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>第 %1 题，共 %2 题。</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>没有问题。按“开始！”开始测试。</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora 设置</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>单词文件 A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>单词文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>选择单词文件 A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>单词文件 B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>选择单词文件 B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>答对时的声音</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV 音频 (*.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>选择答对时的声音</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>答错时的声音</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>选择答错时的声音</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>启动时打开的文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>选择启动时打开的文件</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora 设置[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>单词文件</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Vocora 启动时</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>保存并启动 Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>设置文件：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>无法读取 config.cfg，因此不会替换它。</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>此处还没有 config.cfg：保存时将创建它。</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>更改尚未保存。</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>无法读取 config.cfg，因此未替换它。</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>没有要保存的更改。</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>已保存到你自己的 Vocora 文件夹。</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>你自己的 Vocora 文件夹中已有一个 config.cfg。要用这些设置替换它吗？</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg 已无法读取，因此未替换它。</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg 在打开后已被其他程序更改。要将此处更改的设置保存到该文件中吗？其他设置将保持文件中的现有内容。</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg 在打开后已被其他程序删除。要用此处显示的设置重新创建它吗？</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>未保存：%1：%2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>无法保存 %1：%2。磁盘上的文件未被更改。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已保存。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>设置已保存，但在此程序所在位置、其安装目录、此文件夹和 PATH 中均未找到 Vocora，因此未启动。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>设置已保存，但无法启动 Vocora：</translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>设置中有未保存的更改。</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>关闭前要将它们保存到 config.cfg 吗？</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg 使用 %1 编码，无法原样保存“%2”。要改为以 UTF-8 保存 config.cfg 吗？</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>导入词对</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>分隔值（电子表格）</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>抽认卡（正面、制表符、背面）</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>词汇文件（.kvtml）</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>第一行是标题，不是单词</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>读取方式：</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>将词对添加到表中现有词对之后</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>替换表中的所有词对</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>正在读取文件…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>无法将此文件作为词汇文件读取：%1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>此文件只有一种语言：%1。Vocora 需要将两种语言的单词配成词对，因此没有可导入的内容。</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>此文件未指定任何语言，因此没有可导入的内容。</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>请选择两种不同的语言。</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>将导入 1 个词对。</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>字段以%1分隔。</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 个条目未同时包含两个单词，将被略过。</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 行不含两个单词，将被略过。</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>将导入 %n 个词对。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n 个条目未同时包含两个单词，将被略过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n 行不含两个单词，将被略过。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>（无单词）</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>此单词在列表 B 中没有对应的单词。</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>此单词在列表 A 中没有对应的单词。</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>单词文件另存为</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>新建单词文件</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>将两个列表保存为新文件：</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>新建两个空的单词文件，每个列表一个。第一个文件的第 n 行与第二个文件的第 n 行构成一个词对。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>列表 A 的文件：</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>列表 B 的文件：</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>都以 UTF-8 保存（否则各自保留原有编码）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>单词文件所在的文件夹</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora 词库</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>任一列表中的单词</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>打开文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>新建单词文件(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>保存并启动 Vocora(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>导出为制表符分隔文件(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>添加词对(&amp;A)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>插入单词，列表下移(&amp;I)</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>删除单词，列表上移(&amp;W)</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>按列表 B 排序(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>查找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>无需保存：两个文件中已经是这些单词。</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>已保存两个文件。</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>无法启动 Vocora。</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>导入 %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>词对未导出。

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>添加词对</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>单词列表有未保存的更改。要保存吗？</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>包含 config.cfg 的文件夹</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>列表 A 的单词文件</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>列表 B 的单词文件</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>导入词对</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>词对 (*.csv *.tsv *.txt *.kvtml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>导出词对</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>制表符分隔 (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 个词对</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora 词库</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 已存在。要用此处显示的单词替换它吗？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 已存在。“新建单词文件”只会创建新文件；请选择其他名称，或通过“文件 &gt; 打开单词文件”打开它。</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>未创建单词文件。

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>现在位于你自己的 Vocora 文件夹中。</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>%1 中没有 config.cfg，因此在那里启动的 Vocora 不会显示任何单词。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>%1 中的 config.cfg 未指定单词文件。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>%1 中的 config.cfg 指定了其他单词文件：%2 和 %3。</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>要在 config.cfg 中指定 %1 和 %2，以便 Vocora 显示它们吗？</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>要新建一个指定 %1 和 %2 的 config.cfg，以便 Vocora 显示它们吗？</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg 未更改：%1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg 未更改。

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg 现已指定这些单词文件。</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>已导出 1 个词对。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>已导出 %n 个词对。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n 个词对</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>打开单词文件(&amp;O)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>保存并启动</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>保存并启动 Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>删除词对(&amp;M)</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>上移(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>按列表 A 排序(&amp;S)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>查找上一个(&amp;V)</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1（路径过长）</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1（无法读取）</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1（新文件）</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1（%2，%3）</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R) %1</translation>
    </message>
</context>
</TS>
