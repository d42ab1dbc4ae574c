<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>다른 사용자의 파일이고, 소유자만 파일을 바꿀 수 있는 폴더에 있으므로 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>저장 기록이 아니라 링크입니다</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>일반 파일이 아니므로 저장 기록이 아닙니다</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>저장 기록이 가질 수 있는 크기보다 큽니다</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>쓸 수 없습니다</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>이미 있으므로 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>쓰기 보호되어 있으므로 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>저장으로는 생길 수 없는 파일을 가리키므로 아무 이름도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>&quot;%1&quot;은(는) 해당 폴더에 있는 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>&quot;%1&quot;은(는) &quot;%2&quot;을(를) 바꾸려고 준비한 파일이 아닙니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot;은(는) 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>이 프로그램의 저장 기록이 아닙니다</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>다른 프로그램이 변경했습니다</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>저장할 수 없음: 옆에 저장 기록을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>다른 프로그램이 사용 중이므로 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>다음 파일의 저장은 저장하던 프로그램이 끝나면서 중단되었고, 지금도 마칠 수 없습니다:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>이미 완료됨:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>저장하던 프로그램이 끝나면서 저장이 중단되었습니다. 이제 그 저장을 마쳤으므로, 다음 파일에는 그 저장의 단어가 서로 맞게 들어 있습니다:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>다른 버전의 Vocora가 남긴 저장 기록이므로 그 저장을 마치지 않았습니다. 해당 파일은 남겨진 그대로입니다</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>자체 다이제스트와 일치하지 않으므로 이 기록이 가리키는 저장을 마치지 않았습니다. 해당 파일은 남겨진 그대로입니다</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>아직 진행 중일 수 있는 저장의 기록이며 이 폴더는 파일을 잠글 수 없으므로 그대로 두었습니다. 작성한 곳:</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>저장이 중단된 뒤 변경되었으므로 그 저장을 마치지 않았고 파일은 지금 그대로입니다. 그 저장이 이 파일에 쓰려던 단어는 다음 위치에 보관되어 있습니다:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>저장을 하던 프로그램이 끝나 저장이 중단되었고 그 뒤 파일 하나가 변경되었으므로 저장을 마치지 않았으며, 잃어버린 파일은 없습니다:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>이 파일들의 저장이 아직 진행 중일 수 있으므로 그대로 두었습니다:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>이 파일들은 저장이 남기는 기록의 이름을 가지고 있지만 이 프로그램의 어떤 저장도 이 파일들로 마칠 수 없으므로 그대로 두었습니다:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>이 파일들이 있는 폴더는 파일을 잠글 수 없습니다(예: 잠금 서비스가 실행되지 않는 네트워크 폴더). 따라서 다른 프로그램이 파일을 편집하거나 저장이 아직 진행 중이어도 알아챌 수 없습니다. 여기서는 파일을 바꾸기 직전에 저장이 파일을 확인하며, 시작할 때 아직 진행 중일 수 있는 저장은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>아무것도 저장하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Vocora 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>내 답</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>시작!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>내 답</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>목록 A 숨기기 또는 보이기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>목록 B 숨기기 또는 보이기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>맞힌 답 수</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>틀린 답 수</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>맞음</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>틀림</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Vocora 정보</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>실력 테스트</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>단어 목록</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> 참고: 경로가 공백으로 시작하거나 끝납니다.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1줄.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n줄.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1줄이지만 단어 파일 B는 %1줄입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n줄이지만 단어 파일 B는 %1줄입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1줄이지만 단어 파일 A는 %1줄입니다. 같은 줄끼리 쌍이 되므로 두 파일의 줄 수가 같아야 합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n줄이지만 단어 파일 A는 %1줄입니다. 같은 줄끼리 쌍이 되므로 두 파일의 줄 수가 같아야 합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>%1초 길이의 WAV 소리.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>경로가 시스템이 허용하는 길이보다 길어서 어떤 프로그램도 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>파일을 읽을 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>WAV 소리에 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>파일에 줄이 없습니다.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>선택한 소리가 없습니다: 대신 Vocora가 삑 소리를 냅니다.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 대신 Vocora가 삑 소리를 냅니다.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>없음: Vocora가 시작할 때 아무것도 열지 않습니다.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Vocora가 시작할 때 이 폴더를 엽니다.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Vocora가 시작할 때 엽니다.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>프로그램입니다: Vocora가 시작할 때 실행하기 전에 묻습니다.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>만들 수 없음</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>지정된 단어 파일이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1은(는) 단어 파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Vocora와 함께 설치된 예제 단어이므로 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> 나만의 Vocora 폴더를 만들 홈 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1이(가) 더 이상 없으므로 그 파일을 나만의 Vocora 폴더로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Vocora와 함께 설치된 예제 단어이므로 여기에서 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>%1에 쓸 수 없으므로 여기에서 변경 사항을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>단어 파일과 소리를 나만의 Vocora 폴더(%1)로 복사하고 거기에서 계속할까요? 그곳에 이미 있는 파일은 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>나만의 Vocora 폴더(%1)를 만들어 단어 파일, 소리, config.cfg의 사본을 넣고 거기에서 계속할까요? 그 후로는 메뉴에서 Vocora를 시작하면 그 폴더에서 시작합니다.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>나만의 Vocora 폴더를 만들지 않았습니다: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>나만의 Vocora 폴더를 만들 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>WAV 소리가 아닙니다: 형식 청크가 잘려 있습니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora가 읽을 수 있는 WAV 소리가 아닙니다: 청크가 너무 많습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>파일을 끝까지 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>WAV 소리가 아닙니다: 샘플이 형식보다 앞에 있습니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>WAV 소리가 아닙니다: 형식 청크가 없습니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>WAV 소리가 아닙니다: 샘플이 없습니다.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>채널이 %1개인 WAV 소리여서 Vocora가 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>샘플링 레이트가 %1Hz여서 어떤 소리 장치도 재생하지 않습니다(%2~%3Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>압축되었거나 흔하지 않은 WAV 형식이어서 Vocora가 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>WAV 소리가 아닙니다.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora가 읽을 수 있는 WAV 소리가 아닙니다: 프레임 크기가 형식과 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>읽기를 중지했습니다.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>이 파일은 자체 엔터티(&lt;!DOCTYPE ... [...]&gt;)를 선언합니다. 어휘 파일에는 필요 없는 것이므로 파일을 읽지 않습니다.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>어떤 태그의 속성이 %1개를 넘습니다. 어느 어휘 파일보다도 많으므로 파일을 읽지 않습니다.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>이 파일은 %1 인코딩으로 쓰여 있는데, Vocora는 이 인코딩의 어휘 파일을 읽지 않습니다.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>요소가 %1단계보다 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>%1자보다 긴 단어가 있습니다.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>언어 %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>파일에 텍스트가 %1MB를 넘게 들어 있습니다.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>남은 메모리에 비해 너무 큽니다</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>단어 편집</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>쌍 삭제</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>쌍 삭제</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>목록 A 기준으로 정렬</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>목록 B 기준으로 정렬</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>단어 삭제, 목록 위로 당기기</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>단어 삽입, 목록 아래로 밀기</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>없는 파일</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1을(를) 연 뒤에 다른 프로그램이 변경했습니다: 이제 %2(으)로 가는 링크입니다. %2을(를) 여기에 표시된 단어로 바꿀까요?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1을(를) 연 뒤에 다른 프로그램이 변경했습니다. 여기에 표시된 단어로 바꿀까요?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>두 파일을 지금 상태 그대로 다시 열까요? 마지막으로 저장한 뒤 여기에서 바꾼 단어는 사라집니다. 다시 열지 않으면 저장되지 않은 채 여기에 남습니다.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1은(는) 이미 다른 words.exe에서 열려 있습니다.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1과(와) %2은(는) 이미 다른 words.exe에서 열려 있습니다.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> 여기에서 계속해도 됩니다: 이 words.exe는 저장할 때마다 읽은 뒤로 두 파일이 변경되지 않았는지 확인하고, 변경된 파일이 있으면 아무것도 저장하지 않고 다시 읽을지 묻습니다.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1을(를) 연 뒤에 다른 프로그램이 디스크에서 변경했습니다.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 모두 연 뒤에 다른 프로그램이 디스크에서 변경했습니다.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> 두 파일을 지금 상태 그대로 다시 열까요?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>남은 메모리가 부족해 %1쌍을 정렬할 수 없습니다. 순서는 그대로입니다.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>단어 1개</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>단어 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>두 목록이 맞지 않습니다: %1에는 %2, %3에는 %4가 있어서 1개 행은 한쪽에만 단어가 있습니다. 그 행은 &quot;!&quot;로 표시되어 있습니다. 빠진 단어를 입력하거나 그 행을 삭제하십시오. 한 목록에서 줄이 빠지거나 늘어난 경우에는 처음으로 어긋난 단어에서 %5 또는 %6로 바로잡으십시오.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>두 목록이 맞지 않습니다: %1에는 %2, %3에는 %4가 있어서 %n개 행은 한쪽에만 단어가 있습니다. 그 행은 &quot;!&quot;로 표시되어 있습니다. 빠진 단어를 입력하거나 그 행을 삭제하십시오. 한 목록에서 줄이 빠지거나 늘어난 경우에는 처음으로 어긋난 단어에서 %5 또는 %6로 바로잡으십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>%1에 단어 파일 두 개를 지정한 config.cfg가 없습니다. 파일 &gt; 새 단어 파일로 두 개를 만들거나, 파일 &gt; 단어 파일 열기로 두 개를 열거나, 파일 &gt; 가져오기로 쌍을 가져오십시오.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>두 목록이 모두 %1 파일이므로 변경 사항을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: 경로가 시스템이 허용하는 길이보다 길어서 파일을 읽을 수도 저장할 수도 없습니다.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1이(가) 있지만 읽을 수 없으므로 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1을(를) 연 뒤에 다른 프로그램이 변경했으므로 %2만 저장하면 두 파일이 맞지 않게 됩니다. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1개 행은 한쪽에만 단어가 있어서 두 파일이 맞지 않게 됩니다. 그래도 저장할까요?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n개 행은 한쪽에만 단어가 있어서 두 파일이 맞지 않게 됩니다. 그래도 저장할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: 경로가 시스템이 허용하는 길이보다 길어서 저장할 수 없습니다. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1이(가) 있지만 읽을 수 없으므로 바꾸지 않습니다. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1은(는) %2 인코딩이어서 &quot;%3&quot; 단어를 그대로 담을 수 없습니다. 대신 %1을(를) UTF-8로 저장할까요?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>두 목록이 같은 파일이라 한쪽을 저장하면 다른 쪽도 바뀝니다. 아무것도 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>아무것도 저장하지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>아무것도 저장하지 않았습니다: 한 파일을 바꾼 뒤 다른 파일을 바꿀 수 없어서 바꾼 파일을 되돌렸으므로 두 파일 모두 원래대로입니다.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>두 파일을 모두 저장하지는 못했습니다.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1은(는) 남은 메모리에 비해 너무 커서 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1과(와) %2이(가) 남은 메모리에 비해 너무 커서 열지 않았습니다. 표시된 단어는 그대로입니다.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>먼저 언어를 선택하십시오</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>맞았습니다</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>틀렸습니다</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>틀렸습니다. 힌트: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>보이기</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>테스트할 단어 쌍이 없습니다. config.cfg의 단어 파일을 확인하십시오.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>틀렸습니다. 정답은 &quot;%1&quot;입니다</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%2문제 중 %1문제 정답, 정답률 %3%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>좋지 않습니다. 훨씬 더 많이 연습해야 합니다</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>좋지 않습니다. 더 연습해야 합니다</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>괜찮습니다. 조금 더 연습하면 좋겠습니다</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>잘했습니다.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>완벽합니다!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8(BOM 포함)</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 리틀 엔디언</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 빅 엔디언</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>경로에 줄 바꿈이 들어갈 수 없습니다.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>경로가 캐리지 리턴으로 끝날 수 없습니다: Vocora가 그 문자를 버립니다.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>경로에 NUL 문자가 들어갈 수 없습니다.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>목록 A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>목록 B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora 버전 %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>단어 학습기</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora 테스트</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>테스트 창을 닫습니다. Shift+Tab을 누르면 시작!으로 이동합니다.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab을 누르면 답 입력란으로 이동합니다.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>이 폴더에 config.cfg가 없습니다</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg에 단어 파일이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg에 시작할 때 열 프로그램이 지정되어 있습니다:

%1

이 파일을 열면 프로그램이 실행되며, 프로그램은 이 컴퓨터의 모든 것을 바꿀 수 있습니다. 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora 연습</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>여기서 고른 단어가 문제이며 답은 목록 B에서 찾습니다. 클릭하면 답 입력란으로 이동하고, 키보드로는 Tab을 세 번 누르면 됩니다.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>여기서 고른 단어가 문제이며 답은 목록 A에서 찾습니다. 클릭하면 답 입력란으로 이동하고, 키보드로는 Tab을 두 번 누르면 됩니다.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>문제가 없습니다. 목록 A나 목록 B에서 단어를 고르십시오.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>문제: %1. 목록 B에서 답하십시오.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>문제: %1. 목록 A에서 답하십시오.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>맞힌 답: %1. 틀린 답: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%2개 중 %1번째.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>문제가 없습니다. 테스트를 시작하려면 시작!을 누르십시오.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora 설정</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>단어 파일 A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>단어 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>단어 파일 A 선택</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>단어 파일 B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>단어 파일 B 선택</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>정답 소리</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV 소리 (*.wav);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>정답 소리 선택</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>오답 소리</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>오답 소리 선택</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>시작 파일</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>시작 파일 선택</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora 설정[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>단어 파일</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Vocora가 시작할 때</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>저장하고 Vocora 시작</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>설정 파일: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg를 읽을 수 없으므로 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>아직 config.cfg가 없습니다: 저장하면 만들어집니다.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>변경 사항을 아직 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg를 더 이상 읽을 수 없으므로 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg를 연 뒤에 다른 프로그램이 변경했습니다. 여기에서 바꾼 설정을 그 파일에 저장할까요? 나머지 설정은 지금 파일에 있는 값을 유지합니다.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg를 연 뒤에 다른 프로그램이 삭제했습니다. 여기에 표시된 설정으로 다시 만들까요?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg를 읽을 수 없으므로 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>저장할 변경 사항이 없습니다.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>나만의 Vocora 폴더에 저장했습니다.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>나만의 Vocora 폴더에 이미 config.cfg가 있습니다. 이 설정으로 바꿀까요?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1을(를) 저장할 수 없습니다: %2. 디스크의 파일은 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>저장하지 않음: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>저장했습니다.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>설정은 저장했지만 이 프로그램 옆, 설치 폴더, 이 폴더, PATH 어디에서도 Vocora를 찾지 못해 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>설정은 저장했지만 Vocora를 시작할 수 없습니다: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>설정에 저장하지 않은 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>닫기 전에 config.cfg에 저장할까요?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg은(는) %1 인코딩이어서 &quot;%2&quot;을(를) 그대로 담을 수 없습니다. 대신 config.cfg을(를) UTF-8로 저장할까요?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>쌍 가져오기</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>구분 기호로 나눈 값(스프레드시트)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>플래시 카드(앞면, 탭, 뒷면)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>어휘 파일(.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>및</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>첫 줄은 단어가 아닌 제목</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>읽는 방식:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>표에 있는 쌍 뒤에 추가</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>표의 모든 쌍 바꾸기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>파일을 읽는 중…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>이 파일을 어휘 파일로 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>이 파일에는 언어가 하나뿐입니다: %1. Vocora는 두 언어의 단어를 쌍으로 묶으므로 가져올 것이 없습니다.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>이 파일에는 언어가 지정되어 있지 않으므로 가져올 것이 없습니다.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>서로 다른 두 언어를 선택하십시오.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1쌍을 가져옵니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n쌍을 가져옵니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>필드 구분 문자: %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>세미콜론</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>단어가 빠진 항목 1개는 제외합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>단어가 빠진 항목 %n개는 제외합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>두 단어로 이루어지지 않은 줄 1개는 제외합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>두 단어로 이루어지지 않은 줄 %n개는 제외합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(단어 없음)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>이 단어는 목록 B에 짝이 없습니다.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>이 단어는 목록 A에 짝이 없습니다.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>다른 이름으로 단어 파일 저장</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>새 단어 파일</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>두 목록을 새 파일로 저장:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>목록마다 하나씩, 비어 있는 새 단어 파일 두 개를 만듭니다. 첫 파일의 n번째 줄과 둘째 파일의 n번째 줄이 한 쌍이 됩니다.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>목록 A 파일:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>목록 B 파일:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>둘 다 UTF-8로 저장(아니면 각각 원래 인코딩 유지)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>단어 파일을 둘 폴더</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora 단어장</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>양쪽 목록에서 찾을 단어</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>폴더 열기(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>단어 파일 열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>새 단어 파일(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>저장하고 Vocora 시작(&amp;V)</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>저장 후 시작</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>저장하고 Vocora 시작</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>탭으로 구분해 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>쌍 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>쌍 삭제(&amp;M)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>위로 이동(&amp;P)</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>아래로 이동(&amp;D)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>단어 삽입, 목록 아래로 밀기(&amp;I)</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>단어 삭제, 목록 위로 당기기(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>목록 A 기준으로 정렬(&amp;S)</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>목록 B 기준으로 정렬(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>찾기(&amp;F)...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>다음 찾기(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>이전 찾기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>저장할 것이 없습니다: 두 파일에 이미 이 단어가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>두 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 가져오기</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>쌍을 내보내지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1쌍을 내보냈습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n쌍을 내보냈습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>쌍 추가</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>단어 목록에 저장하지 않은 변경 사항이 있습니다. 저장할까요?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>config.cfg가 있는 폴더</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>목록 A의 단어 파일</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>목록 B의 단어 파일</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>쌍 가져오기</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>단어 쌍 (*.csv *.tsv *.txt *.kvtml);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>쌍 내보내기</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>탭으로 구분 (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1쌍</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n쌍</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora 단어장</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1이(가) 이미 있습니다. 여기에 표시된 단어로 바꿀까요?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 및 </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1이(가) 이미 있습니다. 새 단어 파일은 새 파일을 만드는 기능입니다. 다른 이름을 고르거나 파일 &gt; 단어 파일 열기로 여십시오.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>단어 파일을 만들지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>이제 나만의 Vocora 폴더에 있습니다.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>%1에 config.cfg가 없으므로 그곳에서 시작한 Vocora에는 단어가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>%1의 config.cfg에 단어 파일이 지정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>%1의 config.cfg는 다른 단어 파일을 지정합니다: %2 및 %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora에 표시되도록 config.cfg에 %1과(와) %2을(를) 지정할까요?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora에 표시되도록 %1과(와) %2을(를) 지정하는 새 config.cfg를 만들까요?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg를 바꾸지 않았습니다: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg를 바꾸지 않았습니다.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>이제 config.cfg에 이 단어 파일이 지정되어 있습니다.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (경로가 너무 김)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (읽을 수 없음)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (새 파일)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>실행 취소(&amp;U) %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>다시 실행(&amp;R) %1</translation>
    </message>
</context>
</TS>
