<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>це посилання, а не нотатка про збереження</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не вдається прочитати: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>це не звичайний файл, а отже, не нотатка про збереження</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>більший, ніж може бути нотатка про збереження</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>не є нотаткою про збереження цієї програми</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Збереження цих файлів було перервано завершенням програми, яка його виконувала, і зараз його не вдалося довести до кінця:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Уже завершено:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Збереження було перервано завершенням програми, яка його виконувала. Тепер його доведено до кінця, тому ці файли містять слова того збереження й узгоджені між собою:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>належить іншому користувачеві, а в цій теці замінювати файли можуть лише їхні власники, тому його не замінено</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>змінено іншою програмою</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>не вдається зберегти: поруч із ним не вдається записати нотатку про збереження</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>не вдається записати</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>вказує файли, яких збереження не могло створити, тому нічого не перейменовано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» не є назвою файла в його теці</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» не є підготовленим файлом для «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» не є звичайним файлом</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>не вдається замінити</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>уже існує, тому його не замінено</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>захищений від запису, тому його не замінено</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>використовується іншою програмою, тому його не замінено</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>є нотаткою про збереження іншої версії Vocora, тому це збереження не було завершено; його файли залишилися такими, якими були</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>не збігається зі своєю контрольною сумою, тому збереження, яке вона описує, не було завершено; його файли залишилися такими, якими були</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>є нотаткою про збереження, яке, можливо, ще триває, бо ця тека не може блокувати файли, тому її не чіпали; її записала програма</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>змінився після того, як його збереження було перервано, тому це збереження не було завершено, і файл залишився таким, як зараз; слова, які це збереження мало для нього, зберігаються в</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Збереження було перервано завершенням програми, яка його виконувала, а один з його файлів відтоді змінився, тому його не було завершено, і жоден файл не втрачено:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Ці файли залишено як є, бо їхнє збереження, можливо, ще триває:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Ці файли мають назву нотатки про збереження, але жодне збереження цієї програми не можна ними завершити, тому їх не чіпали:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Тека цих файлів не може їх блокувати (наприклад, мережева тека, служба блокувань якої не запущена), тому не можна помітити іншу програму, яка їх редагує, чи збереження, що ще триває. Збереження тут перевіряє файли безпосередньо перед тим, як їх замінити, а під час запуску збереження, яке, можливо, ще триває, не чіпається.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Нічого не збережено.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Про Vocora</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ваша відповідь</translation>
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
        <translation>Питання</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ваша відповідь</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Ховає або показує список A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Ховає або показує список B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильні відповіді</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Неправильні відповіді</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Про Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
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
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Списки слів</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>правильно</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>помилки</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Зверніть увагу: шлях починається або закінчується пробілом.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 рядок.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n рядок.</numerusform>
            <numerusform>%n рядки.</numerusform>
            <numerusform>%n рядків.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Звук WAV тривалістю %1 с.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Шлях довший, ніж дозволяє система, тому жодна програма не зможе його відкрити.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не існує.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Не вдається прочитати файл: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Це тека, а не файл.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>У звуці WAV немає відліків.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Файл не вибрано.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>У файлі немає рядків.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Звук не вибрано: замість нього Vocora подає звуковий сигнал.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Замість нього Vocora подає звуковий сигнал.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Не задано: під час запуску Vocora нічого не відкривається.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Ця тека відкривається під час запуску Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Відкривається під час запуску Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 рядок, а у файлі слів B — %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n рядок, а у файлі слів B — %1.</numerusform>
            <numerusform>%n рядки, а у файлі слів B — %1.</numerusform>
            <numerusform>%n рядків, а у файлі слів B — %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 рядок, а у файлі слів A — %1. Рядки утворюють пари за номерами, тому в обох файлах їх має бути порівну.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n рядок, а у файлі слів A — %1. Рядки утворюють пари за номерами, тому в обох файлах їх має бути порівну.</numerusform>
            <numerusform>%n рядки, а у файлі слів A — %1. Рядки утворюють пари за номерами, тому в обох файлах їх має бути порівну.</numerusform>
            <numerusform>%n рядків, а у файлі слів A — %1. Рядки утворюють пари за номерами, тому в обох файлах їх має бути порівну.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Це програма: Vocora запитає, перш ніж запустити її під час старту.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Нічого не збережено.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Це демонстраційні слова, встановлені разом із Vocora; їх не можна змінити.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>До теки %1 не можна записувати.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Немає домашньої теки, у якій можна було б створити вашу власну теку Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>Теки %1 більше немає, тому її файли не можна скопіювати до вашої власної теки Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Це демонстраційні слова, встановлені разом із Vocora; тут їх не можна змінити.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>До теки %1 не можна записувати, тому зміни не можна зберегти тут.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Скопіювати файли слів і звуки до вашої власної теки Vocora (%1) і продовжити роботу там? Нічого вашого там не буде замінено.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Створити вашу власну теку Vocora (%1) з копією файлів слів, звуків і config.cfg і продовжити роботу там? Відтоді Vocora запускатиметься з меню в цій теці.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Вашу власну теку Vocora не створено: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Не вдалося створити вашу власну теку Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>не вдається створити</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не вдається прочитати</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 — це тека, а не файл слів.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Файл слів не вказано.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Це не звук WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora не може прочитати цей звук WAV: забагато блоків.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Файл не вдається прочитати до кінця.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Це не звук WAV: блок формату обрізано.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Це не звук WAV: відліки йдуть раніше за опис їхнього формату.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Це не звук WAV: у ньому немає блока формату.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Це не звук WAV: у ньому немає відліків.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Звук WAV із кількістю каналів %1: такий Vocora відтворити не може.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Частота дискретизації %1 Гц, якої не відтворює жоден звуковий пристрій (від %2 до %3 Гц).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Стиснений або незвичний формат WAV, який Vocora не може відтворити.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora не може прочитати цей звук WAV: розмір кадру не відповідає формату.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Читання перервано.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>У файлі оголошено власні сутності (&lt;!DOCTYPE ... [...]&gt;), які файлу словника ніколи не потрібні, тому його не буде прочитано.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>У тегу понад %1 атрибутів — більше, ніж буває в будь-якому файлі словника, тому файл не буде прочитано.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Файл записано в кодуванні %1, а в ньому Vocora не читає файли словника.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Глибина вкладення елементів перевищує %1.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Довжина слова перевищує %1 символів.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Мова %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Файл містить понад %1 МБ тексту.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>для нього не вистачає вільної пам’яті</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>редагування слова</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>вилучення пари</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>вилучення пар</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>пересування вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>пересування вниз</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>упорядкування за списком A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>упорядкування за списком B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>вилучення слова зі зсувом списку вгору</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>вставлення слова зі зсувом списку вниз</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>відсутній файл</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>Файл %1 змінено іншою програмою після відкриття: тепер це посилання на %2. Замінити %2 словами, показаними тут?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>Файл %1 змінено іншою програмою після відкриття. Замінити його словами, показаними тут?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Відкрити обидва файли знову в їхньому теперішньому вигляді? Слова, змінені тут після останнього збереження, буде втрачено; якщо не відкривати, вони залишаться тут незбереженими.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>Файл %1 уже відкрито в іншому екземплярі words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>Файли %1 і %2 уже відкрито в іншому екземплярі words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Тут можна працювати далі: перед кожним збереженням цей екземпляр перевіряє, що жоден із файлів не змінився відтоді, як він їх прочитав, а якщо якийсь змінився, нічого не зберігає й пропонує прочитати їх знову.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>Файл %1 на диску змінено іншою програмою після відкриття.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>Файли %1 на диску змінено іншою програмою після відкриття.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Відкрити обидва файли знову в їхньому теперішньому вигляді?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Не вистачає пам’яті для впорядкування (пар: %1); порядок пар не змінено.</translation>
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
            <numerusform>%Ln слів</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Списки не збігаються: у %1 — %2, а в %3 — %4, тому в одному рядку слово є лише з одного боку. Його позначено знаком «!». Введіть відсутнє слово, вилучіть рядок або, якщо в одному зі списків зник чи додався рядок, виправте це клавішами %5 або %6 на першому зміщеному слові.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Списки не збігаються: у %1 — %2, а в %3 — %4, тому в %n рядку слово є лише з одного боку. Такі рядки позначено знаком «!». Введіть відсутні слова, вилучіть ці рядки або, якщо в одному зі списків зник чи додався рядок, виправте це клавішами %5 або %6 на першому зміщеному слові.</numerusform>
            <numerusform>Списки не збігаються: у %1 — %2, а в %3 — %4, тому в %n рядках слово є лише з одного боку. Їх позначено знаком «!». Введіть відсутні слова, вилучіть ці рядки або, якщо в одному зі списків зник чи додався рядок, виправте це клавішами %5 або %6 на першому зміщеному слові.</numerusform>
            <numerusform>Списки не збігаються: у %1 — %2, а в %3 — %4, тому в %n рядках слово є лише з одного боку. Їх позначено знаком «!». Введіть відсутні слова, вилучіть ці рядки або, якщо в одному зі списків зник чи додався рядок, виправте це клавішами %5 або %6 на першому зміщеному слові.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>У %1 немає файла config.cfg, у якому вказано два файли слів. Створіть два файли командою «Файл &gt; Нові файли слів», відкрийте два файли командою «Файл &gt; Відкрити файли слів» або імпортуйте пари командою «Файл &gt; Імпорт».</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Обидва списки — це один файл %1, тому зміни не можна зберегти.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: шлях довший, ніж дозволяє система, тому файл не можна ні прочитати, ні зберегти.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>Файл %1 існує, але його не вдається прочитати; його не буде замінено.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>Файл %1 змінено іншою програмою після відкриття, тому збереження лише файла %2 порушило б відповідність двох файлів. Нічого не збережено.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>В одному рядку слово є лише з одного боку, тому рядки двох файлів не відповідатимуть один одному. Усе одно зберегти?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>У %n рядку слово є лише з одного боку, тому рядки двох файлів не відповідатимуть один одному. Усе одно зберегти?</numerusform>
            <numerusform>У %n рядках слово є лише з одного боку, тому рядки двох файлів не відповідатимуть один одному. Усе одно зберегти?</numerusform>
            <numerusform>У %n рядках слово є лише з одного боку, тому рядки двох файлів не відповідатимуть один одному. Усе одно зберегти?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: шлях довший, ніж дозволяє система, тому файл не можна зберегти. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>Файл %1 існує, але його не вдається прочитати, тому його не замінено. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>Файл %1 записано в кодуванні %2, у якому слово «%3» не можна зберегти без змін. Зберегти %1 у UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Обидва списки — той самий файл, тому збереження одного змінило б інший. Нічого не збережено.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Нічого не збережено.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Нічого не збережено: після заміни одного файла інший замінити не вдалося, тому перший повернуто до попереднього стану, і обидва файли залишилися такими, як були.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Збережено не обидва файли.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не вдається прочитати %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>Для %1 не вистачає вільної пам’яті, тому файл не імпортовано.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>Для %1 і %2 не вистачає вільної пам’яті, тому їх не відкрито. Показані слова не змінено.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Спершу виберіть мову</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правильно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Неправильно</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Неправильно. Підказка: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Немає пар слів для тесту. Перевірте файли слів у config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Неправильно, правильна відповідь: «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>Правильно %1 з %2, тобто %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Погано, потрібно займатися НАБАГАТО більше</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Погано, треба більше займатися</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Непогано, але варто ще позайматися</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Добре.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Бездоганно!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 з BOM</translation>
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
        <translation>Шлях не може містити розрив рядка.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Шлях не може закінчуватися символом повернення каретки: Vocora його відкине.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Шлях не може містити символ NUL.</translation>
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
        <translation>Vocora, версія %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Тренажер слів</translation>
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
        <translation>Закриває вікно тесту. Shift+Tab переводить до кнопки «Старт!».</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab переводить до поля відповіді.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>У цій теці немає config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>У config.cfg не вказано файл слів</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Не вдається прочитати %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>Файл %1 порожній</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg вказує програму, яку треба відкрити під час запуску:

%1

Відкрити її — означає запустити, а програма може змінити будь-що на цьому комп’ютері. Запустити її?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Вправа Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Вибране тут слово стає питанням, відповідь — у списку B. Клацання переводить до поля відповіді; з клавіатури до нього три натискання Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Вибране тут слово стає питанням, відповідь — у списку A. Клацання переводить до поля відповіді; з клавіатури до нього два натискання Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Питання немає. Виберіть слово у списку A або у списку B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Питання: %1. Відповідь зі списку B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Питання: %1. Відповідь зі списку A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Правильні відповіді: %1. Неправильні відповіді: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 з %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Питання немає. Натисніть «Старт!», щоб почати тест.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Налаштування Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Файл слів A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Файли слів (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Вибір файла слів A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Файл слів B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Вибір файла слів B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Звук правильної відповіді</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Звуки WAV (*.wav);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Вибір звуку правильної відповіді</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Звук неправильної відповіді</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Вибір звуку неправильної відповіді</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Стартовий файл</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Вибір стартового файла</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Налаштування Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Файли слів</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Під час запуску Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Зберегти й запустити Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Файл налаштувань: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необов’язково</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Прослухати</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>Не вдається прочитати config.cfg, тому його не буде замінено.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Тут ще немає config.cfg: його буде створено під час збереження.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Зміни ще не збережено.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>Не вдається прочитати config.cfg, тому його не замінено.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Немає змін для збереження.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Збережено у вашій власній теці Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>У вашій власній теці Vocora вже є свій config.cfg. Замінити його цими налаштуваннями?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>Файл config.cfg більше не вдається прочитати, тому його не замінено.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>Файл config.cfg змінено іншою програмою після відкриття. Зберегти в нього налаштування, змінені тут? Решта лишаться такими, як зараз у файлі.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>Файл config.cfg вилучено іншою програмою після відкриття. Створити його знову з налаштуваннями, показаними тут?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Не збережено: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>Не вдалося зберегти %1: %2. Файл на диску не змінено.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Збережено.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Налаштування збережено, але Vocora не знайдено ні поруч із цією програмою, ні в теці її встановлення, ні в цій теці, ні в PATH, тому її не запущено.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Налаштування збережено, але запустити Vocora не вдалося: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>У налаштуваннях є незбережені зміни.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Зберегти їх у config.cfg перед закриттям?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>Файл config.cfg записано в кодуванні %1, у якому «%2» не можна зберегти без змін. Зберегти config.cfg у UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Імпорт пар</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Значення з розділювачами (електронна таблиця)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Картки (лицьовий бік, табуляція, зворот)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Файл словника (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Мови:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>Перший рядок містить заголовки, а не слова</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Читати як:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Додати пари після пар таблиці</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Замінити всі пари таблиці</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Читання файла…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Цей файл не вдається прочитати як файл словника: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>У цьому файлі лише одна мова: %1. Vocora складає пари зі слів двох мов, тому імпортувати нічого.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>У цьому файлі не вказано мов, тому імпортувати нічого.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Виберіть дві різні мови.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>Для імпорту: 1 пара.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>табуляцією</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>крапкою з комою</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>комою</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Поля розділено %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>Пропущено 1 запис, у якому бракує слова.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>Пропущено 1 рядок, у якому менше двох слів.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>Для імпорту: %n пара.</numerusform>
            <numerusform>Для імпорту: %n пари.</numerusform>
            <numerusform>Для імпорту: %n пар.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>Пропущено %n запис, у якому бракує слова.</numerusform>
            <numerusform>Пропущено %n записи, у яких бракує слова.</numerusform>
            <numerusform>Пропущено %n записів, у яких бракує слова.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>Пропущено %n рядок, у якому менше двох слів.</numerusform>
            <numerusform>Пропущено %n рядки, у яких менше двох слів.</numerusform>
            <numerusform>Пропущено %n рядків, у яких менше двох слів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(немає слова)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Це слово не має пари в списку B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Це слово не має пари в списку A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Зберегти файли слів як</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Нові файли слів</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Зберегти обидва списки як нові файли:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Буде створено два нові порожні файли слів, по одному для кожного списку. Рядок n першого файла й рядок n другого утворюють пару.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Файл списку A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Файл списку B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Зберегти обидва в UTF-8 (інакше кожен збереже своє кодування)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Тека для файлів слів</translation>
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
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>слово в будь-якому зі списків</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Відкрити &amp;теку...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Нові файли слів...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Зберегти &amp;як...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Зберегти й запустити &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпорт...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Експорт із розділенням табуляцією...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторити</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>&amp;Додати пару</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Пересунути вн&amp;из</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>Вст&amp;авити слово, зсунути список униз</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Вилучити с&amp;лово, зсунути список угору</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Упорядкувати за списком &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Знайти...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Знайти &amp;наступне</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Зміни</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основна панель</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Нічого зберігати: в обох файлах уже ці слова.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Обидва файли збережено.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Не вдалося запустити Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>імпорт %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Пари не експортовано.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>додавання пари</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>У списках слів є незбережені зміни. Зберегти їх?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Тека з config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Файл слів списку A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Файл слів списку B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Імпорт пар</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Пари слів (*.csv *.tsv *.txt *.kvtml);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Експорт пар</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>З розділенням табуляцією (*.tsv *.txt)</translation>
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
        <translation>Уже існує: %1. Замінити словами, показаними тут?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>Уже існує: %1. Команда «Нові файли слів» створює нові файли; виберіть інші назви або відкрийте наявні командою «Файл &gt; Відкрити файли слів».</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Файли слів не створено.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Відкрито вашу власну теку Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>У %1 немає config.cfg, тому після запуску звідти Vocora не покаже жодного слова.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>У файлі config.cfg у %1 не вказано файлів слів.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>У файлі config.cfg у %1 вказано інші файли слів: %2 і %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Вказати в config.cfg файли %1 і %2, щоб Vocora їх показувала?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Створити новий config.cfg з файлами %1 і %2, щоб Vocora їх показувала?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>Файл config.cfg не змінено: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>Файл config.cfg не змінено.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>Тепер у config.cfg вказано ці файли слів.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>Експортовано 1 пару.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>Експортовано %n пару.</numerusform>
            <numerusform>Експортовано %n пари.</numerusform>
            <numerusform>Експортовано %n пар.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пари</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Відкрити &amp;файли слів...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Зберегти й запустити</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Зберегти й запустити Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Вил&amp;учити пари</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Пересунути &amp;вгору</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Упорядкувати за списком &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Знайти п&amp;опереднє</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (задовгий шлях)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (не читається)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (новий файл)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Скасувати %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторити %1</translation>
    </message>
</context>
</TS>
