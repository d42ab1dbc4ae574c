<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>屬於其他使用者，且位於只有擁有者才能取代檔案的資料夾中，因此未取代</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>是連結，不是儲存記錄</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>不是一般檔案，因此不是儲存記錄</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>大小超出儲存記錄可能的上限</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>無法寫入</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>已存在，因此未取代</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>受到防寫保護，因此未取代</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>無法取代</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>指定了儲存不可能產生的檔案，因此未重新命名任何檔案</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>「%1」不是其所在資料夾中的檔案名稱</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>「%1」不是為取代「%2」而準備的檔案</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>「%1」不是一般檔案</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>不是本程式的儲存記錄</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>已被其他程式變更</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>無法儲存：無法寫入旁邊的儲存記錄</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>正被其他程式使用，因此未取代</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>下列檔案的儲存因執行儲存的程式結束而中斷，目前也無法完成：</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>已完成：</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>執行儲存的程式結束，使一次儲存中斷。現已完成該次儲存，因此下列檔案存有那次儲存的單字，而且彼此對齊：</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>是另一個版本的 Vocora 所留下的儲存記錄，因此該次儲存未完成；其檔案維持原樣</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>與其本身的摘要不符，因此它所記錄的儲存並未完成；其檔案維持原樣</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>是可能仍在進行中的儲存所留下的記錄，而此資料夾無法鎖定檔案，因此未予處理；寫入者為</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>在其儲存中斷後已變更，因此該次儲存未完成，檔案維持目前的樣子；該次儲存為它寫下的單字保存在</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>儲存因執行它的程式結束而中斷，且其中一個檔案之後已變更，因此未完成，也沒有遺失任何檔案：</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>這些檔案維持原樣，因為它們的儲存可能仍在進行中：</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>這些檔案的名稱與儲存所留下的記錄相同，但本程式的任何儲存都無法藉由它們完成，因此未予處理：</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>這些檔案所在的資料夾無法鎖定它們（例如鎖定服務未執行的網路資料夾），因此無法察覺其他程式正在編輯它們，或仍在進行中的儲存。在此儲存時，會在取代檔案之前檢查檔案；啟動時，也不會處理可能仍在進行中的儲存。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未儲存任何內容。</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>關於 Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>題目</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>您的答案</translation>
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
        <translation>題目</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>您的答案</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>隱藏或顯示清單 A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>隱藏或顯示清單 B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>答對次數</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>答錯次數</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>答對</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>答錯</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>關於 Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>單字清單</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> 注意：路徑的開頭或結尾是空格。</translation>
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
        <source>1 row, but word file B has %1.</source>
        <translation>共 1 行，但單字檔 B 有 %1 行。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>共 %n 行，但單字檔 B 有 %1 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>共 1 行，但單字檔 A 有 %1 行。兩個檔案的同一行構成一組詞對，因此兩個檔案的行數必須相同。</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>共 %n 行，但單字檔 A 有 %1 行。兩個檔案的同一行構成一組詞對，因此兩個檔案的行數必須相同。</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>長度 %1 秒的 WAV 音效。</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>路徑長度超出系統允許的範圍，因此任何程式都無法開啟。</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>無法讀取檔案：%1。</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>這是資料夾，不是檔案。</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>這個 WAV 音效不含任何取樣。</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>未選擇檔案。</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>這個檔案中沒有任何一行。</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>未選擇音效：Vocora 將改為發出嗶聲。</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora 將改為發出嗶聲。</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>無：Vocora 啟動時不開啟任何內容。</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Vocora 啟動時會開啟這個資料夾。</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Vocora 啟動時會開啟此檔案。</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>這是程式：Vocora 啟動時會先詢問您才執行它。</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>無法讀取</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>無法建立</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>未指定單字檔。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 是資料夾，不是單字檔。</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> 未儲存任何內容。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>這些是隨 Vocora 安裝的示範單字，無法變更。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> 沒有可用來建立您自己的 Vocora 資料夾的個人資料夾。</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 已不存在，因此無法將其中的檔案複製到您自己的 Vocora 資料夾。</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>這些是隨 Vocora 安裝的示範單字，無法在這裡變更。</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>無法寫入 %1，因此無法在這裡儲存變更。</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>要將單字檔和音效複製到您自己的 Vocora 資料夾（%1），並在那裡繼續嗎？那裡已有的檔案都不會被取代。</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>要建立您自己的 Vocora 資料夾（%1），放入單字檔、音效和 config.cfg 的副本，並在那裡繼續嗎？此後從選單啟動的 Vocora 都會在那裡啟動。</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>未建立您自己的 Vocora 資料夾：%1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>無法建立您自己的 Vocora 資料夾：%1。</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>不是 WAV 音效：格式區塊不完整。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>不是 Vocora 能讀取的 WAV 音效：區塊過多。</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>無法將檔案讀到結尾。</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>不是 WAV 音效：取樣資料位於格式資訊之前。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>不是 WAV 音效：缺少格式區塊。</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>不是 WAV 音效：沒有取樣資料。</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>這是 %1 聲道的 WAV 音效，Vocora 無法播放。</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>取樣率為 %1 Hz，沒有任何音效裝置能播放（%2 至 %3 Hz）。</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>這是壓縮或不常見的 WAV 格式，Vocora 無法播放。</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>不是 WAV 音效。</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>不是 Vocora 能讀取的 WAV 音效：音訊框大小與格式不符。</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>已停止讀取。</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>這個檔案宣告了自己的實體（&lt;!DOCTYPE ... [...]&gt;），而詞彙檔從來不需要這些，因此不讀取這個檔案。</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>有標籤的屬性超過 %1 個，比任何詞彙檔都多，因此不讀取這個檔案。</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>這個檔案使用 %1 編碼，Vocora 不讀取這種編碼的詞彙檔。</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>元素的巢狀層級超過 %1 層。</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>有單字超過 %1 個字元。</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>語言 %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>這個檔案含有超過 %1 MB 的文字。</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>檔案太大，剩餘記憶體不足</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>編輯單字</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>移除詞對</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>移除詞對</translation>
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
        <translation>依清單 A 排序</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>依清單 B 排序</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>移除單字，清單上移</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>插入單字，清單下移</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>不存在的檔案</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 在開啟後已被其他程式變更：它現在是指向 %2 的連結。要以這裡顯示的單字取代 %2 嗎？</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 在開啟後已被其他程式變更。要以這裡顯示的單字取代它嗎？</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>要依兩個檔案目前的內容重新開啟嗎？自上次儲存後在這裡變更的單字將會遺失；若不重新開啟，這些單字會以未儲存的狀態留在這裡。</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 已在另一個 words.exe 中開啟。</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 和 %2 已在另一個 words.exe 中開啟。</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> 您可以在這裡繼續：每次儲存前，這個 words.exe 都會檢查兩個檔案自讀取後是否都未經變更；若有檔案被變更，它就不儲存任何內容，並詢問是否要重新讀取這兩個檔案。</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 在開啟後已在磁碟上被其他程式變更。</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 在開啟後都已在磁碟上被其他程式變更。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> 要依兩個檔案目前的內容重新開啟嗎？</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>剩餘記憶體不足，無法排序 %1 組詞對；它們維持原本的順序。</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 個單字</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln 個單字</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>兩個清單沒有對齊：%1 有 %2，%3 有 %4，因此有 1 行只有一側有單字。該行標有「!」。請輸入缺少的單字或移除該行；若某個清單少了或多了一行，請在第一個錯位的單字上按 %5 或 %6 修正。</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>兩個清單沒有對齊：%1 有 %2，%3 有 %4，因此有 %n 行只有一側有單字。這些行標有「!」。請輸入缺少的單字或移除這些行；若某個清單少了或多了一行，請在第一個錯位的單字上按 %5 或 %6 修正。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>%1 中沒有指定兩個單字檔的 config.cfg。請用「檔案 &gt; 新增單字檔」建立兩個，用「檔案 &gt; 開啟單字檔」開啟兩個，或用「檔案 &gt; 匯入」匯入詞對。</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>兩個清單都是檔案 %1，因此無法儲存變更。</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1：路徑長度超出系統允許的範圍，因此既無法讀取也無法儲存這個檔案。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 已存在但無法讀取，因此不會取代。</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 在開啟後已被其他程式變更，因此只儲存 %2 會使兩個檔案無法對齊。未儲存任何內容。</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>有 1 行只有一側有單字，兩個檔案將無法對齊。仍要儲存嗎？</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>有 %n 行只有一側有單字，兩個檔案將無法對齊。仍要儲存嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1：路徑長度超出系統允許的範圍，因此無法儲存。未儲存任何內容。</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 已存在但無法讀取，因此不會取代。未儲存任何內容。</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 使用 %2 編碼，無法原樣保存單字「%3」。要改以 UTF-8 儲存 %1 嗎？</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>兩個清單是同一個檔案，儲存其中一個就會改變另一個。未儲存任何內容。</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>未儲存任何內容。

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>未儲存任何內容：取代一個檔案後，另一個檔案無法取代，因此已將前者還原，兩個檔案都維持原狀。</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>兩個檔案並未都儲存。

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 太大，剩餘記憶體不足，因此未匯入。</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 和 %2 太大，剩餘記憶體不足，因此未開啟。顯示的單字維持不變。</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>請先選擇語言</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答對了</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>答錯了</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>答錯了。提示：%1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>沒有可測驗的詞對。請檢查 config.cfg 中的單字檔。</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>答錯了，正確答案是「%1」</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%2 題中答對 %1 題，答對率 %3%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>不太好，您還需要大量練習</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>不太好，您必須多加練習</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>還不錯，但您應該再多練習</translation>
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
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8（含 BOM）</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 Little Endian</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 Big Endian</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>路徑不能包含換行字元。</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>路徑不能以歸位字元結尾：Vocora 會將它捨棄。</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>路徑不能包含 NUL 字元。</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>清單 A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>清單 B</translation>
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
        <translation>單字練習程式</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora 測驗</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>關閉測驗視窗。按 Shift+Tab 可移到「開始！」。</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>按 Shift+Tab 可移到答案欄位。</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>這個資料夾中沒有 config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg 未指定單字檔</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空的</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg 指定了啟動時要開啟的程式：

%1

開啟它就會執行它，而程式可以變更這台電腦上的任何東西。要執行嗎？</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora 練習</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>在此選取的單字就是題目，答案來自清單 B。按一下可移到答案欄位；用鍵盤則再按三次 Tab。</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>在此選取的單字就是題目，答案來自清單 A。按一下可移到答案欄位；用鍵盤則再按兩次 Tab。</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>沒有題目。請在清單 A 或清單 B 中選取單字。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>題目：%1。答案來自清單 B。</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>題目：%1。答案來自清單 A。</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>答對：%1。答錯：%2。</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>第 %1 題，共 %2 題。</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>沒有題目。請按「開始！」開始測驗。</translation>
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
        <translation>單字檔 A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>單字檔 (*.txt);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>選擇單字檔 A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>單字檔 B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>選擇單字檔 B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>答對音效</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV 音效 (*.wav);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>選擇答對音效</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>答錯音效</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>選擇答錯音效</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>啟動時開啟的檔案</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>選擇啟動時開啟的檔案</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora 設定[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>單字檔</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Vocora 啟動時</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>儲存並啟動 Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>選填</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>無法讀取 config.cfg，因此不會取代它。</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>這裡還沒有 config.cfg：儲存時會建立。</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>變更尚未儲存。</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg 已無法讀取，因此未取代它。</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg 在開啟後已被其他程式變更。要將這裡變更的設定存入該檔案嗎？其他設定會保留檔案目前的內容。</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg 在開啟後已被其他程式刪除。要以這裡顯示的設定重新建立嗎？</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>無法讀取 config.cfg，因此未取代它。</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>沒有要儲存的變更。</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>已儲存到您自己的 Vocora 資料夾。</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>您自己的 Vocora 資料夾已有自己的 config.cfg。要以這些設定取代它嗎？</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>無法儲存 %1：%2。磁碟上的檔案未變更。</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>未儲存：%1：%2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>已儲存。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>設定已儲存，但在此程式旁、其安裝位置、這個資料夾和 PATH 中都找不到 Vocora，因此未啟動。</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>設定已儲存，但無法啟動 Vocora：</translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>設定中有尚未儲存的變更。</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>關閉前要將它們儲存到 config.cfg 嗎？</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg 使用 %1 編碼，無法原樣保存「%2」。要改以 UTF-8 儲存 config.cfg 嗎？</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>匯入詞對</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>分隔值（試算表）</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>字卡（正面、定位字元、背面）</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>詞彙檔（.kvtml）</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>第一行是標題，不是單字</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>讀取方式：</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>將詞對加到表格現有的詞對之後</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>取代表格中的所有詞對</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>正在讀取檔案…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>無法將這個檔案當作詞彙檔讀取：%1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>這個檔案只有一種語言：%1。Vocora 要將兩種語言的單字配成詞對，因此沒有可匯入的內容。</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>這個檔案未指定任何語言，因此沒有可匯入的內容。</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>請選擇兩種不同的語言。</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>將匯入 1 組詞對。</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>將匯入 %n 組詞對。</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>欄位以%1分隔。</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>定位字元</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>分號</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>逗號</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 個項目未同時包含兩個單字，將略過。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n 個項目未同時包含兩個單字，將略過。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 行不含兩個單字，將略過。</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n 行不含兩個單字，將略過。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>（無單字）</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>這個單字在清單 B 中沒有對應的單字。</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>這個單字在清單 A 中沒有對應的單字。</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>單字檔另存新檔</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>新增單字檔</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>將兩個清單儲存為新檔案：</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>建立兩個新的空白單字檔，每個清單各一個。第一個檔案的第 n 行與第二個檔案的第 n 行構成一組詞對。</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>資料夾：</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>清單 A 的檔案：</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>清單 B 的檔案：</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>都以 UTF-8 儲存（否則各自保留原本的編碼）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>單字檔所在的資料夾</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora 單字編輯器</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>尋找：</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>任一清單中的單字</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>開啟資料夾(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>開啟單字檔(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>新增單字檔(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>儲存並啟動 Vocora(&amp;V)</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>儲存並啟動</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>儲存並啟動 Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>匯出為定位字元分隔檔(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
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
        <translation>新增詞對(&amp;A)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>移除詞對(&amp;M)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>上移(&amp;P)</translation>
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
        <translation>插入單字，清單下移(&amp;I)</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>移除單字，清單上移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>依清單 A 排序(&amp;S)</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>依清單 B 排序(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>尋找(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>找下一個(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>找上一個(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>不需要儲存：兩個檔案已經是這些單字。</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>兩個檔案都已儲存。</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>無法啟動 Vocora。</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>匯入 %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>詞對未匯出。

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>已匯出 1 組詞對。</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>已匯出 %n 組詞對。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>新增詞對</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>單字清單有尚未儲存的變更。要儲存嗎？</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>含有 config.cfg 的資料夾</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>清單 A 的單字檔</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>清單 B 的單字檔</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>匯入詞對</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>詞對 (*.csv *.tsv *.txt *.kvtml);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>匯出詞對</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>定位字元分隔 (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 組詞對</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n 組詞對</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora 單字編輯器</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 已存在。要以這裡顯示的單字取代它嗎？</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 和 </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 已存在。「新增單字檔」只會建立新檔案；請選擇其他名稱，或用「檔案 &gt; 開啟單字檔」開啟它。</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>未建立單字檔。

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>現在位於您自己的 Vocora 資料夾。</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>%1 中沒有 config.cfg，因此在那裡啟動的 Vocora 不會顯示任何單字。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>%1 中的 config.cfg 未指定單字檔。</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>%1 中的 config.cfg 指定了其他單字檔：%2 和 %3。</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>要在 config.cfg 中指定 %1 和 %2，讓 Vocora 顯示它們嗎？</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>要建立指定 %1 和 %2 的新 config.cfg，讓 Vocora 顯示它們嗎？</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg 未變更：%1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg 未變更。

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg 現已指定這些單字檔。</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1（路徑過長）</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1（無法讀取）</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1（新檔案）</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>復原(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做(&amp;R) %1</translation>
    </message>
</context>
</TS>
