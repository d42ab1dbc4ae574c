<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>保存メモではなくリンクです</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>通常のファイルではないため、保存メモではありません</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>保存メモとしては大きすぎます</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>このプログラムの保存メモではありません</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>次のファイルの保存は、保存していたプログラムの終了によって途中で中断されており、今回も完了できませんでした:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>完了済み:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>保存していたプログラムの終了によって、保存が途中で中断されていました。その保存を今完了したので、次のファイルにはその保存の単語が入っており、互いに行がそろっています:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>所有者だけがファイルを置き換えられるフォルダーにある、ほかのユーザーのファイルなので、置き換えませんでした</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>ほかのプログラムによって変更されました</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>保存できません: そばに置く保存メモを書き込めません</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>保存では作成されるはずのないファイルを指定しているため、名前の変更は行いませんでした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>「%1」は、そのフォルダー内のファイルの名前ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>「%1」は、「%2」を置き換えるために用意されたファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>置き換えられません</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>すでに存在するため、置き換えませんでした</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>書き込み禁止になっているため、置き換えませんでした</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>ほかのプログラムが使用中のため、置き換えませんでした</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>別のバージョンの Vocora による保存のメモです。そのため、その保存は完了していません。ファイルは残されたままです</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>自身のダイジェストと一致しません。そのため、記録された保存は完了していません。ファイルは残されたままです</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>まだ実行中かもしれない保存のメモです。このフォルダーではファイルをロックできないため、そのままにしました。書き込んだのは</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>保存が中断された後に変更されました。そのため、その保存は完了しておらず、ファイルは現在のままです。その保存がこのファイルのために持っていた単語の保管先は</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>保存していたプログラムの終了によって保存が中断され、その後ファイルの一つが変更されました。そのため保存は完了しておらず、どのファイルも失われていません:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>これらのファイルの保存がまだ実行中かもしれないため、そのままにしました:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>これらのファイルは保存メモの名前を持っていますが、このプログラムの保存をそれらで完了することはできないため、そのままにしました:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>このファイルのフォルダーではファイルをロックできません(ロックサービスが動いていないネットワークフォルダーなど)。そのため、ほかのプログラムによる編集や、まだ実行中の保存に気付くことができません。ここでの保存は、ファイルを置き換える直前にファイルを確認します。また起動時には、まだ実行中かもしれない保存はそのままにします。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>何も保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Vocora について</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>開始！</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>リスト A の表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>リスト B の表示/非表示を切り替えます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>正答数</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>誤答数</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Vocora について</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>腕試し！</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>単語リスト</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>正解</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>不正解</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> 注意: パスの先頭または末尾に空白があります。</translation>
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
        <translation>%1 秒の WAV サウンド。</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>パスがシステムで許される長さを超えているため、どのプログラムでも開けません。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>ファイルを読み込めません: %1。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>これはファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>これは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>この WAV サウンドにはサンプルがありません。</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>このファイルには行がありません。</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>サウンドが選択されていません。代わりに Vocora はビープ音を鳴らします。</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 代わりに Vocora はビープ音を鳴らします。</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>なし: Vocora の起動時には何も開きません。</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Vocora の起動時にこのフォルダーを開きます。</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Vocora の起動時に開きます。</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 行ありますが、単語ファイル B は %1 行です。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n 行ありますが、単語ファイル B は %1 行です。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 行ありますが、単語ファイル A は %1 行です。同じ行どうしがペアになるため、両方のファイルの行数をそろえる必要があります。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n 行ありますが、単語ファイル A は %1 行です。同じ行どうしがペアになるため、両方のファイルの行数をそろえる必要があります。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>これはプログラムです: Vocora は起動時に実行する前に確認します。</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> 何も保存されませんでした。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>これは Vocora と一緒にインストールされたデモ用の単語なので、変更できません。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> 自分用の Vocora フォルダーを作成するためのホームフォルダーがありません。</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 はもう存在しないため、そのファイルを自分用の Vocora フォルダーにコピーできません。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>これは Vocora と一緒にインストールされたデモ用の単語なので、ここでは変更できません。</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>%1 に書き込めないため、ここでは変更を保存できません。</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>単語ファイルとサウンドを自分用の Vocora フォルダー (%1) にコピーして、そちらで続けますか？そこにある既存のファイルは置き換えません。</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>単語ファイル、サウンド、config.cfg のコピーを入れた自分用の Vocora フォルダー (%1) を作成して、そちらで続けますか？以後、メニューから起動した Vocora はそのフォルダーで起動します。</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>自分用の Vocora フォルダーは作成されませんでした: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>自分用の Vocora フォルダーを作成できませんでした: %1。</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>作成できません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 は単語ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>単語ファイルが指定されていません。</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>WAV サウンドではありません。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora が読み込める WAV サウンドではありません: チャンクが多すぎます。</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>ファイルを最後まで読み込めません。</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>WAV サウンドではありません: フォーマットチャンクが途中で切れています。</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>WAV サウンドではありません: サンプルがフォーマットより前にあります。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>WAV サウンドではありません: フォーマットチャンクがありません。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>WAV サウンドではありません: サンプルがありません。</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>%1 チャンネルの WAV サウンドなので、Vocora では再生できません。</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>サンプリングレートが %1 Hz なので、再生できるサウンドデバイスがありません (%2～%3 Hz)。</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>圧縮された、または特殊な WAV 形式なので、Vocora では再生できません。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora が読み込める WAV サウンドではありません: フレームサイズがフォーマットと一致しません。</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>読み込みを中止しました。</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>このファイルは独自のエンティティ (&lt;!DOCTYPE ... [...]&gt;) を宣言しています。語彙ファイルには不要なものなので、このファイルは読み込みません。</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>属性が %1 個を超えるタグがあります。語彙ファイルにこれほど多くの属性はないため、このファイルは読み込みません。</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>このファイルはエンコーディング %1 で書かれていますが、Vocora はこのエンコーディングの語彙ファイルを読み込みません。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>要素の入れ子が %1 階層を超えています。</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>%1 文字を超える単語があります。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>言語 %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>このファイルには %1 MB を超えるテキストが含まれています。</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>残りのメモリーに対して大きすぎます</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>単語の編集</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>ペアの削除</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>ペアの削除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>リスト A で並べ替え</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>リスト B で並べ替え</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>単語を削除してリストを上に詰める</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>単語を挿入してリストを下にずらす</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>存在しないファイル</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 は開いた後にほかのプログラムによって変更され、現在は %2 へのリンクになっています。%2 をここに表示されている単語で置き換えますか？</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 は開いた後にほかのプログラムによって変更されました。ここに表示されている単語で置き換えますか？</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>両方のファイルを現在の状態で開き直しますか？前回の保存以降にここで変更した単語は失われます。開き直さない場合、それらの単語は未保存のままここに残ります。</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 はすでに別の words.exe で開かれています。</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 と %2 はすでに別の words.exe で開かれています。</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> ここで作業を続けてもかまいません。こちらの words.exe は保存の前に毎回、読み込んだ後にどちらのファイルも変更されていないことを確認し、変更されていた場合は何も保存せずに、読み込み直すかどうかを尋ねます。</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 は開いた後にディスク上でほかのプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 は、いずれも開いた後にディスク上でほかのプログラムによって変更されました。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> 両方のファイルを現在の状態で開き直しますか？</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>%1 件のペアを並べ替えるのに十分なメモリーが残っていません。順序は変わりません。</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 語</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln 語</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>リストの行がそろっていません。%1 には %2、%3 には %4あるため、片側にしか単語がない行が 1 行あります。その行には「!」が付いています。足りない単語を入力するか、その行を削除してください。一方のリストで行が抜けたり増えたりした場合は、最初にずれている単語で %5 または %6 を押して直してください。</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>リストの行がそろっていません。%1 には %2、%3 には %4あるため、片側にしか単語がない行が %n 行あります。それらの行には「!」が付いています。足りない単語を入力するか、それらの行を削除してください。一方のリストで行が抜けたり増えたりした場合は、最初にずれている単語で %5 または %6 を押して直してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>%1 には 2 つの単語ファイルを指定した config.cfg がありません。「ファイル &gt; 新しい単語ファイル」で 2 つ作成するか、「ファイル &gt; 単語ファイルを開く」で 2 つ開くか、「ファイル &gt; インポート」でペアをインポートしてください。</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>両方のリストが同じファイル %1 を指しているため、変更を保存できません。</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: パスがシステムで許される長さを超えているため、このファイルは読み込みも保存もできません。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 は存在しますが読み込めないため、置き換えません。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 は開いた後にほかのプログラムによって変更されたため、%2 だけを保存すると 2 つのファイルの行がそろわなくなります。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>片側にしか単語がない行が 1 行あるため、2 つのファイルの行がそろわなくなります。それでも保存しますか？</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>片側にしか単語がない行が %n 行あるため、2 つのファイルの行がそろわなくなります。それでも保存しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: パスがシステムで許される長さを超えているため、保存できません。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 は存在しますが読み込めないため、置き換えません。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 は %2 で書かれているため、単語「%3」をそのまま保存できません。代わりに %1 を UTF-8 で保存しますか？</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>両方のリストが同じファイルを指しているため、一方を保存するともう一方も変わってしまいます。何も保存されませんでした。</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>何も保存されませんでした。

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>何も保存されませんでした。一方のファイルを置き換えた後、もう一方を置き換えられなかったため、置き換えたファイルを元に戻しました。両方のファイルは元のままです。</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>2 つのファイルのうち、保存できなかったものがあります。

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 は残りのメモリーに対して大きすぎるため、インポートしませんでした。</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 と %2 は残りのメモリーに対して大きすぎるため、開きませんでした。表示中の単語は変更されていません。</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>先に言語を選択してください</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>正解</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>不正解</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>不正解。ヒント: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>非表示</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>テストする単語ペアがありません。config.cfg の単語ファイルを確認してください。</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>不正解 - 正しくは「%1」です</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%2 問中 %1 問正解、正答率 %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>まだまだです。もっともっと練習が必要です</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>よくありません。もっと練習が必要です</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>まずまずです。もう少し練習しましょう</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>よくできました。</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>完璧です！</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 (BOM 付き)</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 リトルエンディアン</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 ビッグエンディアン</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>パスに改行を含めることはできません。</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>パスの末尾に復帰文字 (CR) は使えません。Vocora がその文字を取り除いてしまいます。</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>パスに NUL 文字を含めることはできません。</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>リスト A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>リスト B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora バージョン %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>単語トレーナー</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora 腕試し</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>テストのウィンドウを閉じます。Shift+Tab で「開始！」に移ります。</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab で答えの欄に移ります。</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>このフォルダーに config.cfg がありません</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg に単語ファイルが指定されていません</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg は起動時に開くものとしてプログラムを指定しています:

%1

開くとそのプログラムが実行され、プログラムはこのコンピューター上のあらゆるものを変更できます。実行しますか？</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora 練習</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>ここで選んだ単語が問題になり、答えはリスト B にあります。クリックすると答えの欄に移ります。キーボードでは Tab を 3 回押します。</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>ここで選んだ単語が問題になり、答えはリスト A にあります。クリックすると答えの欄に移ります。キーボードでは Tab を 2 回押します。</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>問題がありません。リスト A かリスト B の単語を選んでください。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>問題: %1。答えはリスト B から。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>問題: %1。答えはリスト A から。</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>正答数: %1。誤答数: %2。</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%2 問中 %1 問目。</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>問題がありません。「開始！」を押すとテストが始まります。</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora 設定</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>単語ファイル A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>単語ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>単語ファイル A を選択</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>単語ファイル B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>単語ファイル B を選択</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>正解のサウンド</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV サウンド (*.wav);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>正解のサウンドを選択</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>不正解のサウンド</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>不正解のサウンドを選択</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>起動時に開くファイル</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>起動時に開くファイルを選択</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora 設定[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>単語ファイル</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Vocora の起動時</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>保存して Vocora を起動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>設定ファイル: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>省略可</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg を読み込めないため、置き換えません。</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>ここにはまだ config.cfg がありません。保存すると作成されます。</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>変更はまだ保存されていません。</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg を読み込めないため、置き換えませんでした。</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>保存する変更はありません。</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>自分用の Vocora フォルダーに保存しました。</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>自分用の Vocora フォルダーには専用の config.cfg があります。この設定で置き換えますか？</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg を読み込めなくなったため、置き換えませんでした。</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg は開いた後にほかのプログラムによって変更されました。ここで変更した設定をこのファイルに保存しますか？それ以外の設定は、ファイルの現在の内容のまま残ります。</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg は開いた後にほかのプログラムによって削除されました。ここに表示されている設定で作り直しますか？</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>保存されませんでした: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 を保存できませんでした: %2。ディスク上のファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>設定は保存されましたが、このプログラムと同じ場所、そのインストール先、このフォルダー、PATH のいずれにも Vocora が見つからなかったため、起動しませんでした。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>設定は保存されましたが、Vocora を起動できませんでした: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>設定に未保存の変更があります。</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>閉じる前に config.cfg に保存しますか？</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg は %1 で書かれているため、「%2」をそのまま保存できません。代わりに config.cfg を UTF-8 で保存しますか？</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>ペアのインポート</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>区切り文字形式 (表計算)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>単語カード (表面、タブ、裏面)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>語彙ファイル (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>と</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>1 行目は単語ではなく見出し行</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>読み込み方法:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>表の既存のペアの後に追加する</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>表のペアをすべて置き換える</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>ファイルを読み込んでいます…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>このファイルは語彙ファイルとして読み込めません: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>このファイルには言語が 1 つ (%1) しかありません。Vocora は 2 つの言語の単語をペアにするため、インポートするものがありません。</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>このファイルには言語が指定されていないため、インポートするものがありません。</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>異なる 2 つの言語を選択してください。</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 件のペアをインポートします。</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>セミコロン</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>カンマ</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>フィールドは%1区切りです。</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>両方の単語がそろっていない項目 1 件は除外します。</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>単語が 2 つない行 1 行は除外します。</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n 件のペアをインポートします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>両方の単語がそろっていない項目 %n 件は除外します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>単語が 2 つない行 %n 行は除外します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(単語なし)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>この単語には、リスト B に対になる単語がありません。</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>この単語には、リスト A に対になる単語がありません。</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>単語ファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>新しい単語ファイル</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>両方のリストを新しいファイルとして保存:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>リストごとに 1 つずつ、空の単語ファイルを 2 つ新しく作成します。1 つ目の n 行目と 2 つ目の n 行目が 1 組のペアになります。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>リスト A のファイル:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>リスト B のファイル:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>両方を UTF-8 で保存する (しない場合は各ファイルのエンコーディングを維持)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>単語ファイルのフォルダー</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora 単語帳</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>どちらかのリストの単語</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>フォルダーを開く(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>新しい単語ファイル(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>保存して Vocora を起動(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>タブ区切りでエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>ペアを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>単語を挿入してリストを下にずらす(&amp;I)</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>単語を削除してリストを上に詰める(&amp;W)</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>リスト B で並べ替え(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>検索(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン ツールバー</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>保存するものはありません。両方のファイルの内容は表示中の単語と同じです。</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>両方のファイルを保存しました。</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora を起動できませんでした。</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 のインポート</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>ペアはエクスポートされませんでした。

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>ペアの追加</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>単語リストに未保存の変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>config.cfg のあるフォルダー</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>リスト A の単語ファイル</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>リスト B の単語ファイル</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>ペアのインポート</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>単語ペア (*.csv *.tsv *.txt *.kvtml);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>ペアのエクスポート</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>タブ区切り (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 ペア</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora 単語帳</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 はすでに存在します。ここに表示されている単語で置き換えますか？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 はすでに存在します。「新しい単語ファイル」は新しいファイルを作成します。別の名前を選ぶか、「ファイル &gt; 単語ファイルを開く」で開いてください。</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>単語ファイルは作成されませんでした。

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>自分用の Vocora フォルダーに切り替えました。</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>%1 には config.cfg がないため、そこで Vocora を起動しても単語は表示されません。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>%1 の config.cfg には単語ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>%1 の config.cfg には別の単語ファイル (%2 と %3) が指定されています。</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora で表示されるように、config.cfg に %1 と %2 を指定しますか？</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora で表示されるように、%1 と %2 を指定した config.cfg を新しく作成しますか？</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg は変更されませんでした: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg は変更されませんでした。

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg にこれらの単語ファイルを指定しました。</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 件のペアをエクスポートしました。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n 件のペアをエクスポートしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n ペア</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>単語ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>保存して起動</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>保存して Vocora を起動</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>ペアを削除(&amp;M)</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>上へ移動(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>リスト A で並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (パスが長すぎます)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (読み込めません)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (新しいファイル)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2、%3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直す(&amp;R) %1</translation>
    </message>
</context>
</TS>
