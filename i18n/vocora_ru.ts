<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>это ссылка, а не заметка о сохранении</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>это не обычный файл, а значит, не заметка о сохранении</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>больше, чем может быть заметка о сохранении</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>не является заметкой о сохранении этой программы</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Сохранение этих файлов было прервано завершением программы, которая его выполняла, и сейчас его не удалось довести до конца:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Уже завершено:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Сохранение было прервано завершением программы, которая его выполняла. Теперь оно доведено до конца, поэтому эти файлы содержат слова того сохранения и согласованы между собой:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>принадлежит другому пользователю, а в этой папке заменять файлы могут только их владельцы, поэтому файл не заменён</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>был изменён другой программой</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>не удаётся сохранить: рядом с ним не удаётся записать заметку о сохранении</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>не удаётся записать</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>указывает файлы, которые сохранение не могло создать, поэтому ничего не переименовано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» не является именем файла в своей папке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» не является подготовленным файлом для «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» не является обычным файлом</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>не удаётся заменить</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>уже существует, поэтому не заменён</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>защищён от записи, поэтому не заменён</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>используется другой программой, поэтому не заменён</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>является заметкой о сохранении другой версии Vocora, поэтому это сохранение не было завершено; его файлы остались такими, какими были</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>не совпадает со своей контрольной суммой, поэтому сохранение, о котором она говорит, не было завершено; его файлы остались такими, какими были</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>является заметкой о сохранении, которое, возможно, ещё идёт, так как эта папка не может блокировать файлы, поэтому её не тронули; её записала программа</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>изменился после того, как его сохранение было прервано, поэтому это сохранение не было завершено, и файл остался таким, как сейчас; слова, которые это сохранение для него содержало, хранятся в</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Сохранение было прервано завершением программы, которая его выполняла, а один из его файлов с тех пор изменился, поэтому оно не было завершено, и ни один файл не потерян:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Эти файлы оставлены как есть, так как их сохранение, возможно, ещё идёт:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Эти файлы носят имя заметки о сохранении, но ни одно сохранение этой программы не может быть с ними завершено, поэтому их не тронули:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Папка этих файлов не может их блокировать (например, сетевая папка, служба блокировок которой не запущена), поэтому нельзя заметить другую программу, которая их редактирует, или ещё идущее сохранение. Сохранение здесь проверяет файлы непосредственно перед тем, как их заменить, а при запуске сохранение, которое, возможно, ещё идёт, не трогается.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>О программе Vocora</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Старт!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ваш ответ</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Скрывает или показывает список A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Скрывает или показывает список B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильные ответы</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Неправильные ответы</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>О программе Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Тест!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Списки слов</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>верно</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>неверно</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Обратите внимание: путь начинается или заканчивается пробелом.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 строка.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n строка.</numerusform>
            <numerusform>%n строки.</numerusform>
            <numerusform>%n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Звук WAV длительностью %1 с.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Путь длиннее, чем допускает система, поэтому ни одна программа не сможет его открыть.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>В звуке WAV нет отсчётов.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Файл не выбран.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>В файле нет строк.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Звук не выбран: вместо него Vocora подаёт звуковой сигнал.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Вместо него Vocora подаёт звуковой сигнал.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Не задан: при запуске Vocora ничего не открывается.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Эта папка открывается при запуске Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Открывается при запуске Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 строка, а в файле слов B — %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n строка, а в файле слов B — %1.</numerusform>
            <numerusform>%n строки, а в файле слов B — %1.</numerusform>
            <numerusform>%n строк, а в файле слов B — %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 строка, а в файле слов A — %1. Строки образуют пары по номерам, поэтому в обоих файлах их должно быть поровну.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n строка, а в файле слов A — %1. Строки образуют пары по номерам, поэтому в обоих файлах их должно быть поровну.</numerusform>
            <numerusform>%n строки, а в файле слов A — %1. Строки образуют пары по номерам, поэтому в обоих файлах их должно быть поровну.</numerusform>
            <numerusform>%n строк, а в файле слов A — %1. Строки образуют пары по номерам, поэтому в обоих файлах их должно быть поровну.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Это программа: Vocora спросит, прежде чем запустить её при старте.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Ничего не сохранено.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Это демонстрационные слова, установленные вместе с Vocora; их нельзя изменить.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>В папку %1 нельзя записывать.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Нет домашней папки, в которой можно было бы создать вашу личную папку Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>Папки %1 больше нет, поэтому её файлы нельзя скопировать в вашу личную папку Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Это демонстрационные слова, установленные вместе с Vocora; здесь их нельзя изменить.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>В папку %1 нельзя записывать, поэтому изменения нельзя сохранить здесь.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Скопировать файлы слов и звуки в вашу личную папку Vocora (%1) и продолжить работу там? Ничего вашего там заменено не будет.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Создать вашу личную папку Vocora (%1) с копией файлов слов, звуков и config.cfg и продолжить работу там? После этого Vocora будет запускаться из меню в этой папке.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Ваша личная папка Vocora не создана: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Не удалось создать вашу личную папку Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>не удаётся создать</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 — это папка, а не файл слов.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Файл слов не указан.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Это не звук WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora не может прочитать этот звук WAV: слишком много блоков.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Файл не удаётся прочитать до конца.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Это не звук WAV: блок формата обрезан.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Это не звук WAV: отсчёты идут раньше описания их формата.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Это не звук WAV: в нём нет блока формата.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Это не звук WAV: в нём нет отсчётов.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Звук WAV с числом каналов %1: такой Vocora воспроизвести не может.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Частота дискретизации %1 Гц, которую не воспроизводит ни одно звуковое устройство (от %2 до %3 Гц).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Сжатый или необычный формат WAV, который Vocora не может воспроизвести.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora не может прочитать этот звук WAV: размер кадра не соответствует формату.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Чтение прервано.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>В файле объявлены собственные сущности (&lt;!DOCTYPE ... [...]&gt;), которые файлу словаря никогда не нужны, поэтому он не будет прочитан.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>У тега больше %1 атрибутов — больше, чем бывает в любом файле словаря, поэтому файл не будет прочитан.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Файл записан в кодировке %1, а в ней Vocora не читает файлы словаря.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Глубина вложенности элементов больше %1.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Длина слова превышает %1 символов.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Язык %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Файл содержит больше %1 МБ текста.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>для него не хватает свободной памяти</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>изменение слова</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>удаление пары</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>удаление пар</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>перемещение вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>перемещение вниз</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>сортировку по списку A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>сортировку по списку B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>удаление слова со сдвигом списка вверх</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>вставку слова со сдвигом списка вниз</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>несуществующий файл</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>Файл %1 был изменён другой программой после открытия: теперь это ссылка на %2. Заменить %2 словами, показанными здесь?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>Файл %1 был изменён другой программой после открытия. Заменить его словами, показанными здесь?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Открыть оба файла заново в их нынешнем виде? Слова, изменённые здесь после последнего сохранения, будут потеряны; если не открывать, они останутся здесь несохранёнными.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>Файл %1 уже открыт в другом экземпляре words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>Файлы %1 и %2 уже открыты в другом экземпляре words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Здесь можно продолжить работу: перед каждым сохранением этот экземпляр проверяет, что ни один из файлов не изменился с тех пор, как он их прочитал, а если какой-то изменился, ничего не сохраняет и предлагает прочитать их заново.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>Файл %1 на диске был изменён другой программой после открытия.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>Файлы %1 на диске были изменены другой программой после открытия.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Открыть оба файла заново в их нынешнем виде?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Не хватает памяти для сортировки (пар: %1); порядок пар не изменён.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 слово</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln слово</numerusform>
            <numerusform>%Ln слова</numerusform>
            <numerusform>%Ln слов</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Списки не совпадают: в %1 — %2, а в %3 — %4, поэтому в одной строке слово есть только с одной стороны. Она отмечена знаком «!». Введите недостающее слово, удалите строку или, если в одном из списков пропала или добавилась строка, исправьте это клавишами %5 или %6 на первом смещённом слове.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Списки не совпадают: в %1 — %2, а в %3 — %4, поэтому в %n строке слово есть только с одной стороны. Такие строки отмечены знаком «!». Введите недостающие слова, удалите эти строки или, если в одном из списков пропала или добавилась строка, исправьте это клавишами %5 или %6 на первом смещённом слове.</numerusform>
            <numerusform>Списки не совпадают: в %1 — %2, а в %3 — %4, поэтому в %n строках слово есть только с одной стороны. Они отмечены знаком «!». Введите недостающие слова, удалите эти строки или, если в одном из списков пропала или добавилась строка, исправьте это клавишами %5 или %6 на первом смещённом слове.</numerusform>
            <numerusform>Списки не совпадают: в %1 — %2, а в %3 — %4, поэтому в %n строках слово есть только с одной стороны. Они отмечены знаком «!». Введите недостающие слова, удалите эти строки или, если в одном из списков пропала или добавилась строка, исправьте это клавишами %5 или %6 на первом смещённом слове.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>В %1 нет файла config.cfg, в котором указаны два файла слов. Создайте два файла командой «Файл &gt; Новые файлы слов», откройте два файла командой «Файл &gt; Открыть файлы слов» или импортируйте пары командой «Файл &gt; Импорт».</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Оба списка — это один файл %1, поэтому изменения нельзя сохранить.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: путь длиннее, чем допускает система, поэтому файл нельзя ни прочитать, ни сохранить.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>Файл %1 существует, но его не удаётся прочитать; он не будет заменён.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>Файл %1 был изменён другой программой после открытия, поэтому сохранение только файла %2 нарушило бы соответствие двух файлов. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>В одной строке слово есть только с одной стороны, поэтому строки двух файлов не будут соответствовать друг другу. Всё равно сохранить?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>В %n строке слово есть только с одной стороны, поэтому строки двух файлов не будут соответствовать друг другу. Всё равно сохранить?</numerusform>
            <numerusform>В %n строках слово есть только с одной стороны, поэтому строки двух файлов не будут соответствовать друг другу. Всё равно сохранить?</numerusform>
            <numerusform>В %n строках слово есть только с одной стороны, поэтому строки двух файлов не будут соответствовать друг другу. Всё равно сохранить?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: путь длиннее, чем допускает система, поэтому файл нельзя сохранить. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>Файл %1 существует, но его не удаётся прочитать, поэтому он не заменён. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>Файл %1 записан в кодировке %2, в которой слово «%3» нельзя сохранить без изменений. Сохранить %1 в UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Оба списка — один и тот же файл, поэтому сохранение одного изменило бы другой. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Ничего не сохранено.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Ничего не сохранено: после замены одного файла другой заменить не удалось, поэтому первый был возвращён в прежнее состояние, и оба файла остались такими, как были.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Сохранены не оба файла.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>Для %1 не хватает свободной памяти, поэтому файл не импортирован.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>Для %1 и %2 не хватает свободной памяти, поэтому они не открыты. Показанные слова не изменились.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Сначала выберите язык</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Неверно. Подсказка: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Нет пар слов для теста. Проверьте файлы слов в config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Неверно, правильный ответ: «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>Верно %1 из %2, то есть %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Плохо, нужно заниматься НАМНОГО больше</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Плохо, нужно больше заниматься</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Неплохо, но стоит ещё позаниматься</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Хорошо.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Идеально!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 с BOM</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 LE</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 BE</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>Путь не может содержать перевод строки.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Путь не может оканчиваться символом возврата каретки: Vocora его отбросит.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Путь не может содержать символ NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Список A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Список B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora, версия %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Тренажёр слов</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Тест Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Закрывает окно теста. Shift+Tab переводит к кнопке «Старт!».</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab переводит к полю ответа.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>В этой папке нет config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>В config.cfg не указан файл слов</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>Файл %1 пуст</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg указывает программу, которую нужно открыть при запуске:

%1

Открыть её — значит запустить, а программа может изменить что угодно на этом компьютере. Запустить её?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Тренировка Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Выбранное здесь слово становится вопросом, ответ — в списке B. Щелчок переводит к полю ответа; с клавиатуры до него три нажатия Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Выбранное здесь слово становится вопросом, ответ — в списке A. Щелчок переводит к полю ответа; с клавиатуры до него два нажатия Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Вопроса нет. Выберите слово в списке A или в списке B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Вопрос: %1. Ответ из списка B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Вопрос: %1. Ответ из списка A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Правильные ответы: %1. Неправильные ответы: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 из %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Вопроса нет. Нажмите «Старт!», чтобы начать тест.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Настройки Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Файл слов A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Файлы слов (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Выбор файла слов A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Файл слов B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Выбор файла слов B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Звук верного ответа</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Звуки WAV (*.wav);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Выбор звука верного ответа</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Звук неверного ответа</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Выбор звука неверного ответа</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Стартовый файл</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Выбор стартового файла</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Настройки Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Файлы слов</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>При запуске Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Сохранить и запустить Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Файл настроек: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>Не удаётся прочитать config.cfg, поэтому он не будет заменён.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Здесь пока нет config.cfg: он будет создан при сохранении.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Изменения ещё не сохранены.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>Не удаётся прочитать config.cfg, поэтому он не заменён.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Нет изменений для сохранения.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Сохранено в вашей личной папке Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>В вашей личной папке Vocora уже есть свой config.cfg. Заменить его этими настройками?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>Файл config.cfg больше не удаётся прочитать, поэтому он не заменён.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>Файл config.cfg был изменён другой программой после открытия. Сохранить в него настройки, изменённые здесь? Остальные останутся такими, как сейчас в файле.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>Файл config.cfg был удалён другой программой после открытия. Создать его заново с настройками, показанными здесь?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Не сохранено: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>Не удалось сохранить %1: %2. Файл на диске не изменён.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Настройки сохранены, но Vocora не найдена ни рядом с этой программой, ни в папке её установки, ни в этой папке, ни в PATH, поэтому она не запущена.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Настройки сохранены, но запустить Vocora не удалось: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>В настройках есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Сохранить их в config.cfg перед закрытием?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>Файл config.cfg записан в кодировке %1, в которой «%2» нельзя сохранить без изменений. Сохранить config.cfg в UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Импорт пар</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Значения с разделителями (электронная таблица)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Карточки (лицевая сторона, табуляция, оборот)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Файл словаря (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Языки:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>В первой строке заголовки, а не слова</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Читать как:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Добавить пары после пар таблицы</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Заменить все пары таблицы</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Чтение файла…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Этот файл нельзя прочитать как файл словаря: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>В этом файле только один язык: %1. Vocora составляет пары из слов двух языков, поэтому импортировать нечего.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>В этом файле не указаны языки, поэтому импортировать нечего.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Выберите два разных языка.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>Для импорта: 1 пара.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>табуляцией</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>точкой с запятой</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>запятой</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Поля разделены %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>Пропущена 1 запись, в которой не хватает слова.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>Пропущена 1 строка, в которой меньше двух слов.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>Для импорта: %n пара.</numerusform>
            <numerusform>Для импорта: %n пары.</numerusform>
            <numerusform>Для импорта: %n пар.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>Пропущена %n запись, в которой не хватает слова.</numerusform>
            <numerusform>Пропущены %n записи, в которых не хватает слова.</numerusform>
            <numerusform>Пропущено %n записей, в которых не хватает слова.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>Пропущена %n строка, в которой меньше двух слов.</numerusform>
            <numerusform>Пропущены %n строки, в которых меньше двух слов.</numerusform>
            <numerusform>Пропущено %n строк, в которых меньше двух слов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(нет слова)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>У этого слова нет пары в списке B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>У этого слова нет пары в списке A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Сохранить файлы слов как</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Новые файлы слов</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Сохранить оба списка как новые файлы:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Будут созданы два новых пустых файла слов, по одному для каждого списка. Строка n первого файла и строка n второго образуют пару.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Файл списка A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Файл списка B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Сохранить оба в UTF-8 (иначе каждый сохранит свою кодировку)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Папка для файлов слов</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Слова Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>слово в любом из списков</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Открыть &amp;папку...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Новые файлы слов...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Сохранить и запустить &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Экспорт с разделением табуляцией...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>&amp;Добавить пару</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Переместить вн&amp;из</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>Вст&amp;авить слово, сдвинуть список вниз</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Удалить с&amp;лово, сдвинуть список вверх</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Сортировать по списку &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;следующее</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная панель</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Сохранять нечего: в обоих файлах уже эти слова.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Оба файла сохранены.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Не удалось запустить Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>импорт %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Пары не экспортированы.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>добавление пары</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>В списках слов есть несохранённые изменения. Сохранить их?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Папка с config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Файл слов списка A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Файл слов списка B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Импорт пар</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Пары слов (*.csv *.tsv *.txt *.kvtml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Экспорт пар</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>С разделением табуляцией (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 пара</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] — Слова Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>Уже существует: %1. Заменить словами, показанными здесь?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>Уже существует: %1. Команда «Новые файлы слов» создаёт новые файлы; выберите другие имена или откройте существующие командой «Файл &gt; Открыть файлы слов».</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Файлы слов не созданы.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Открыта ваша личная папка Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>В %1 нет config.cfg, поэтому при запуске оттуда Vocora не покажет ни одного слова.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>В файле config.cfg в %1 не указаны файлы слов.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>В файле config.cfg в %1 указаны другие файлы слов: %2 и %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Указать в config.cfg файлы %1 и %2, чтобы Vocora их показывала?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Создать новый config.cfg с файлами %1 и %2, чтобы Vocora их показывала?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>Файл config.cfg не изменён: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>Файл config.cfg не изменён.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>Теперь в config.cfg указаны эти файлы слов.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>Экспортирована 1 пара.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>Экспортирована %n пара.</numerusform>
            <numerusform>Экспортированы %n пары.</numerusform>
            <numerusform>Экспортировано %n пар.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Открыть &amp;файлы слов...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Сохранить и запустить</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Сохранить и запустить Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Удалить пары</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Сортировать по списку &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Найти пр&amp;едыдущее</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (слишком длинный путь)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (не читается)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (новый файл)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
</context>
</TS>
