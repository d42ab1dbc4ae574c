<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>رابط وليس ملاحظة حفظ</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>تتعذر قراءته: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>ليس ملفًا عاديًا، لذا فهو ليس ملاحظة حفظ</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>أكبر مما يمكن أن تكون عليه ملاحظة الحفظ</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>ليس ملاحظة حفظ من هذا البرنامج</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>انقطع حفظ هذه الملفات بسبب انتهاء البرنامج الذي كان يجريه، وتعذر إكماله الآن:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>اكتمل بالفعل:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>انقطعت عملية حفظ بسبب انتهاء البرنامج الذي كان يجريها. وقد اكتملت الآن، لذا تحتوي هذه الملفات على كلمات ذلك الحفظ، متطابقةً فيما بينها:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>يملكه مستخدم آخر في مجلد لا يحق فيه استبدال الملفات إلا لمالكيها، لذا لم يُستبدل</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>غيّره برنامج آخر</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>يتعذر حفظه: تتعذر كتابة ملاحظة الحفظ بجواره</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>تتعذر كتابته</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>يذكر ملفات لا يمكن أن يكون الحفظ قد أنشأها، لذا لم تُغيَّر تسمية أي ملف</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» ليس اسم ملف في مجلده</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» ليس ملفًا مُجهَّزًا للملف «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>يتعذر استبداله</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>موجود مسبقًا، لذا لم يُستبدل</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>محمي من الكتابة، لذا لم يُستبدل</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>مستخدم من برنامج آخر، لذا لم يُستبدل</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>هي ملاحظة حفظ من إصدار آخر من Vocora، لذا لم يكتمل ذلك الحفظ؛ وملفاته كما تُركت</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>لا تطابق بصمتها الخاصة، لذا لم يكتمل الحفظ الذي تسجله؛ وملفاته كما تُركت</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>هي ملاحظة حفظ ربما لا يزال جاريًا، إذ لا يستطيع هذا المجلد قفل الملفات، لذا تُركت كما هي؛ وقد كتبها</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>تغيّر بعد انقطاع حفظه، لذا لم يكتمل ذلك الحفظ والملف كما هو الآن؛ والكلمات التي كانت لدى ذلك الحفظ له محفوظة في</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>انقطع حفظ بسبب انتهاء البرنامج الذي كان يجريه، وتغيّر أحد ملفاته منذ ذلك الحين، لذا لم يكتمل ولم يُفقد أي ملف:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>تُركت هذه الملفات كما هي، إذ ربما لا يزال حفظها جاريًا:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>تحمل هذه الملفات اسم ملاحظة حفظ، لكن لا يمكن إكمال أي حفظ لهذا البرنامج بها، لذا تُركت كما هي:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>لا يستطيع مجلد هذه الملفات قفلها (مثل مجلد شبكة لا تعمل خدمة القفل فيه)، لذا لا يمكن ملاحظة برنامج آخر يحررها أو حفظ لا يزال جاريًا. يفحص الحفظ هنا الملفات قبيل استبدالها مباشرة، ولا يمس البدء حفظًا ربما لا يزال جاريًا.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>لم يتم حفظ أي شيء.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>حول Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>ابدأ!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>يُخفي القائمة A أو يُظهرها</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>يُخفي القائمة B أو يُظهرها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>الإجابات الصحيحة</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>الإجابات الخاطئة</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>حول Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>اختبرني!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>قائمتا الكلمات</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> ملاحظة: يبدأ المسار أو ينتهي بمسافة.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>صف واحد.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%Ln صف.</numerusform>
            <numerusform>%Ln صف.</numerusform>
            <numerusform>%Ln صفان.</numerusform>
            <numerusform>%Ln صفوف.</numerusform>
            <numerusform>%Ln صفًا.</numerusform>
            <numerusform>%Ln صف.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>صوت WAV مدته %1 ث.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>المسار أطول مما يسمح به النظام، لذا لا يستطيع أي برنامج فتحه.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>تتعذر قراءة الملف: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>تتعذر قراءة الملف.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>لا يحتوي صوت WAV على أي عينات.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>لم يُختر أي ملف.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>لا يحتوي الملف على أي صفوف.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>لم يُختر أي صوت: سيُصدر Vocora صفيرًا بدلًا منه.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 سيُصدر Vocora صفيرًا بدلًا منه.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>لا شيء: لا يُفتح أي شيء عند بدء Vocora.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>يُفتح هذا المجلد عند بدء Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>يُفتح عند بدء Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>صف واحد، لكن عدد الصفوف في ملف الكلمات B هو %L1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>عدد الصفوف %Ln، لكن عددها في ملف الكلمات B هو %L1.</numerusform>
            <numerusform>عدد الصفوف %Ln، لكن عددها في ملف الكلمات B هو %L1.</numerusform>
            <numerusform>%Ln صفان، لكن عدد الصفوف في ملف الكلمات B هو %L1.</numerusform>
            <numerusform>%Ln صفوف، لكن عدد الصفوف في ملف الكلمات B هو %L1.</numerusform>
            <numerusform>%Ln صفًا، لكن عدد الصفوف في ملف الكلمات B هو %L1.</numerusform>
            <numerusform>%Ln صف، لكن عدد الصفوف في ملف الكلمات B هو %L1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>صف واحد، لكن عدد الصفوف في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>عدد الصفوف %Ln، لكن عددها في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
            <numerusform>عدد الصفوف %Ln، لكن عددها في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
            <numerusform>%Ln صفان، لكن عدد الصفوف في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
            <numerusform>%Ln صفوف، لكن عدد الصفوف في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
            <numerusform>%Ln صفًا، لكن عدد الصفوف في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
            <numerusform>%Ln صف، لكن عدد الصفوف في ملف الكلمات A هو %L1. تتكوّن الأزواج من الصفوف سطرًا بسطر، لذا يجب أن يتساوى عدد الصفوف في الملفين.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>هذا برنامج: يسأل Vocora قبل تشغيله عند البدء.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> لم يتم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>هذه كلمات العرض التوضيحي المثبّتة مع Vocora؛ ولا يمكن تغييرها.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>لا يمكن الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> لا يوجد مجلد منزلي يمكن إنشاء مجلد Vocora الخاص بك فيه.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>المجلد %1 لم يعد موجودًا، لذا لا يمكن نسخ ملفاته إلى مجلد Vocora الخاص بك.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>هذه كلمات العرض التوضيحي المثبّتة مع Vocora؛ ولا يمكن تغييرها هنا.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>لا يمكن الكتابة في المجلد %1، لذا لا يمكن حفظ التغييرات هنا.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>أتريد نسخ ملفات الكلمات والأصوات إلى مجلد Vocora الخاص بك (%1) ومتابعة العمل هناك؟ لن يُستبدل أي شيء من ملفاتك هناك.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>أتريد إنشاء مجلد Vocora خاص بك (%1) فيه نسخة من ملفات الكلمات والأصوات وconfig.cfg، ومتابعة العمل هناك؟ بعد ذلك سيبدأ Vocora من القائمة في ذلك المجلد.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>لم يتم إنشاء مجلد Vocora الخاص بك: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>تعذر إنشاء مجلد Vocora الخاص بك: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>يتعذر إنشاؤه</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>تتعذر قراءته</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>المسار %1 مجلد وليس ملف كلمات.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>لم يُسمَّ أي ملف كلمات.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>ليس صوت WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>لا يستطيع Vocora قراءة صوت WAV هذا: عدد المقاطع كبير جدًا.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>تتعذر قراءة الملف حتى نهايته.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>ليس صوت WAV: مقطع التنسيق فيه مبتور.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>ليس صوت WAV: العينات تأتي قبل تنسيقها.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>ليس صوت WAV: لا يحتوي على مقطع تنسيق.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>ليس صوت WAV: لا يحتوي على عينات.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>صوت WAV عدد قنواته %L1، ولا يستطيع Vocora تشغيله.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>معدل عينات %L1 هرتز، ولا يشغّله أي جهاز صوت (من %L2 إلى %L3 هرتز).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>تنسيق WAV مضغوط أو غير معتاد، ولا يستطيع Vocora تشغيله.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>لا يستطيع Vocora قراءة صوت WAV هذا: حجم الإطار فيه لا يطابق تنسيقه.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>تم إيقاف القراءة.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>يعرّف الملف كيانات خاصة به (&lt;!DOCTYPE ... [...]&gt;)، ولا يحتاج إليها ملف المفردات أبدًا، لذا لن يُقرأ.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>يحمل أحد الوسوم أكثر من %L1 سمة، وهذا أكثر مما في أي ملف مفردات، لذا لن يُقرأ الملف.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>الملف مكتوب بالترميز %1، ولا يقرأ Vocora ملفات المفردات بهذا الترميز.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>يتجاوز عمق تداخل العناصر %L1.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>يتجاوز عدد أحرف إحدى الكلمات %L1.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %L1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>اللغة %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>يحتوي الملف على أكثر من %L1 ميغابايت من النص.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>حجمه أكبر مما تتسع له الذاكرة المتبقية</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>تحرير كلمة</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>حذف زوج</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>حذف أزواج</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>فرز حسب القائمة A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>فرز حسب القائمة B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>حذف كلمة مع رفع القائمة</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>إدراج كلمة مع إنزال القائمة</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>ملف غير موجود</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>غيّر برنامج آخر الملف %1 منذ فتحه: صار الآن رابطًا إلى %2. أتريد استبدال %2 بالكلمات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>غيّر برنامج آخر الملف %1 منذ فتحه. أتريد استبداله بالكلمات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>أتريد فتح الملفين من جديد كما هما الآن؟ ستضيع الكلمات التي غُيّرت هنا منذ آخر حفظ؛ وإن لم تفعل فستبقى هنا دون حفظ.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>الملف %1 مفتوح مسبقًا في نسخة أخرى من words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>الملفان %1 و%2 مفتوحان مسبقًا في نسخة أخرى من words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> يمكنك المتابعة هنا: قبل كل حفظ تتحقق هذه النسخة من أن أيًّا من الملفين لم يتغير منذ قراءتهما، وإن تغيّر أحدهما فلن تحفظ شيئًا وستعرض إعادة قراءتهما.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>غيّر برنامج آخر الملف %1 على القرص منذ فتحه.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>غيّر برنامج آخر الملفين %1 على القرص منذ فتحهما.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> أتريد فتح الملفين من جديد كما هما الآن؟</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>لا تكفي الذاكرة المتبقية لفرز الأزواج (%L1)؛ سيبقى ترتيبها كما هو.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>كلمة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>%Ln كلمة</numerusform>
            <numerusform>%Ln كلمتان</numerusform>
            <numerusform>%Ln كلمات</numerusform>
            <numerusform>%Ln كلمةً</numerusform>
            <numerusform>%Ln كلمة</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد صف واحد فيه كلمة في جانب واحد فقط، وهو معلَّم بالعلامة «!». اكتب الكلمة الناقصة، أو احذف الصف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد %Ln صف في كلٍّ منها كلمة في جانب واحد فقط، وهي معلَّمة بالعلامة «!». اكتب الكلمات الناقصة، أو احذف هذه الصفوف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد %Ln صف فيه كلمة في جانب واحد فقط، وهو معلَّم بالعلامة «!». اكتب الكلمة الناقصة، أو احذف الصف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد %Ln صفان في كلٍّ منهما كلمة في جانب واحد فقط، وهما معلَّمان بالعلامة «!». اكتب الكلمتين الناقصتين، أو احذف هذين الصفين، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا توجد %Ln صفوف في كلٍّ منها كلمة في جانب واحد فقط، وهي معلَّمة بالعلامة «!». اكتب الكلمات الناقصة، أو احذف هذه الصفوف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد %Ln صفًا في كلٍّ منها كلمة في جانب واحد فقط، وهي معلَّمة بالعلامة «!». اكتب الكلمات الناقصة، أو احذف هذه الصفوف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
            <numerusform>القائمتان غير متطابقتين: في %1 %2 وفي %3 %4، لذا يوجد %Ln صف في كلٍّ منها كلمة في جانب واحد فقط، وهي معلَّمة بالعلامة «!». اكتب الكلمات الناقصة، أو احذف هذه الصفوف، أو إن فقدت إحدى القائمتين سطرًا أو زاد فيها سطر، فأصلح ذلك بـ %5 أو %6 على أول كلمة في غير موضعها.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>لا يوجد في %1 ملف config.cfg يحدد ملفَي كلمات. أنشئ ملفين من «ملف &gt; ملفات كلمات جديدة»، أو افتح ملفين من «ملف &gt; فتح ملفات كلمات»، أو استورد أزواجًا من «ملف &gt; استيراد».</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>كلتا القائمتين من الملف نفسه %1، لذا لا يمكن حفظ التغييرات.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: المسار أطول مما يسمح به النظام، لذا لا يمكن قراءة الملف ولا حفظه.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>الملف %1 موجود لكن تتعذر قراءته؛ لن يُستبدل.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>غيّر برنامج آخر الملف %1 منذ فتحه، لذا فإن حفظ %2 وحده سيجعل الملفين غير متطابقين. لم يتم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>يوجد صف واحد فيه كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>يوجد %Ln صف فيه كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
            <numerusform>يوجد %Ln صف فيه كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
            <numerusform>يوجد %Ln صفان في كلٍّ منهما كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
            <numerusform>توجد %Ln صفوف في كلٍّ منها كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
            <numerusform>يوجد %Ln صفًا في كلٍّ منها كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
            <numerusform>يوجد %Ln صف في كلٍّ منها كلمة في جانب واحد فقط، لذا لن يتطابق الملفان سطرًا بسطر. أتريد الحفظ على أي حال؟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: المسار أطول مما يسمح به النظام، لذا لا يمكن حفظ الملف. لم يتم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>الملف %1 موجود لكن تتعذر قراءته، لذا لم يُستبدل. لم يتم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>الملف %1 مكتوب بترميز %2 الذي لا يمكنه الاحتفاظ بالكلمة «%3» كما هي. أتريد حفظ %1 بترميز UTF-8 بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>القائمتان ملف واحد، لذا فإن حفظ إحداهما سيغيّر الأخرى. لم يتم حفظ أي شيء.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>لم يتم حفظ أي شيء.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>لم يتم حفظ أي شيء: تعذر استبدال أحد الملفين بعد استبدال الآخر، لذا أُعيد الآخر إلى ما كان عليه، وبقي الملفان كما كانا.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>لم يتم حفظ الملفين كليهما.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>تتعذر قراءة %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>حجم %1 أكبر مما تتسع له الذاكرة المتبقية، لذا لم يتم استيراده.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>حجم %1 و%2 أكبر مما تتسع له الذاكرة المتبقية، لذا لم يُفتحا. الكلمات المعروضة لم تتغير.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>يُرجى اختيار لغة أولًا</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>صحيح</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>خطأ. تلميح: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>لا توجد أزواج كلمات لاختبارها. تحقق من ملفات الكلمات في config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>خطأ، الصواب: «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>الإجابات الصحيحة: %1 من %2، أي %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>ليس جيدًا، تحتاج إلى تدريب أكثر بكثير</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>ليس جيدًا، عليك أن تتدرب أكثر</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>مقبول، ينبغي أن تتدرب أكثر</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>جيد.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>ممتاز!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 مع BOM</translation>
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
        <translation>لا يمكن أن يحتوي المسار على فاصل أسطر.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>لا يمكن أن ينتهي المسار بحرف إرجاع العربة: سيحذفه Vocora.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>لا يمكن أن يحتوي المسار على الحرف NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>القائمة A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>القائمة B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora، الإصدار %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>مدرّب الكلمات</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>اختبار Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>يغلق نافذة الاختبار. يأخذك Shift+Tab إلى ابدأ!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>يأخذك Shift+Tab إلى حقل الإجابة.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>لا يوجد config.cfg في هذا المجلد</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>لا يحدد config.cfg أي ملف كلمات</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>تتعذر قراءة %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>الملف %1 فارغ</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>يحدد config.cfg برنامجًا ليُفتح عند البدء:

%1

فتحه يعني تشغيله، ويمكن للبرنامج تغيير أي شيء على هذا الحاسوب. هل تريد تشغيله؟</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>تمرين Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>الكلمة التي تختارها هنا هي السؤال، وإجابتها في القائمة B. تأخذك النقرة إلى حقل الإجابة؛ ومن لوحة المفاتيح يبعد ثلاث ضغطات على Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>الكلمة التي تختارها هنا هي السؤال، وإجابتها في القائمة A. تأخذك النقرة إلى حقل الإجابة؛ ومن لوحة المفاتيح يبعد ضغطتين على Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>لا يوجد سؤال. اختر كلمة من القائمة A أو القائمة B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>السؤال: %1. الإجابة من القائمة B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>السؤال: %1. الإجابة من القائمة A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>الإجابات الصحيحة: %1. الإجابات الخاطئة: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 من %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>لا يوجد سؤال. اضغط ابدأ! لبدء الاختبار.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>إعدادات Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>ملف الكلمات A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>ملفات الكلمات (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>اختيار ملف الكلمات A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>ملف الكلمات B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>اختيار ملف الكلمات B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>صوت الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>أصوات WAV (*.wav);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>اختيار صوت الإجابة الصحيحة</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>صوت الإجابة الخاطئة</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>اختيار صوت الإجابة الخاطئة</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>ملف البدء</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>اختيار ملف البدء</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>إعدادات Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>ملفات الكلمات</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>عند بدء Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>احفظ وشغّل Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>ملف الإعدادات: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>شغّل</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>تتعذر قراءة config.cfg، لذا لن يُستبدل.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>لا يوجد config.cfg هنا بعد: سيُنشأ عند الحفظ.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>لم يتم حفظ التغييرات بعد.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>تتعذر قراءة config.cfg، لذا لم يُستبدل.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>لا توجد تغييرات للحفظ.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>تم الحفظ في مجلد Vocora الخاص بك.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>في مجلد Vocora الخاص بك ملف config.cfg خاص به. أتريد استبداله بهذه الإعدادات؟</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>لم تعد قراءة config.cfg ممكنة، لذا لم يُستبدل.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>غيّر برنامج آخر config.cfg منذ فتحه. أتريد حفظ الإعدادات التي غُيّرت هنا فيه؟ تبقى الإعدادات الأخرى كما هي في الملف الآن.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>حذف برنامج آخر config.cfg منذ فتحه. أتريد إنشاءه من جديد بالإعدادات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>لم يتم الحفظ: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>تعذر حفظ %1: %2. لم يتغير الملف على القرص.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>تم الحفظ.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>تم حفظ الإعدادات، لكن لم يُعثر على Vocora بجوار هذا البرنامج، ولا في مجلد تثبيته، ولا في هذا المجلد، ولا في PATH، لذا لم يُشغَّل.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>تم حفظ الإعدادات، لكن تعذر تشغيل Vocora: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>في الإعدادات تغييرات لم يتم حفظها.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>أتريد حفظها في config.cfg قبل الإغلاق؟</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>الملف config.cfg مكتوب بترميز %1 الذي لا يمكنه الاحتفاظ بـ«%2» كما هو. أتريد حفظ config.cfg بترميز UTF-8 بدلًا من ذلك؟</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>استيراد أزواج</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>قيم مفصولة (جدول بيانات)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>بطاقات تعليمية (الوجه، علامة جدولة، الظهر)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>ملف مفردات (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>اللغتان:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>السطر الأول يحتوي على عناوين لا كلمات</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>قراءته على أنه:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>إضافة الأزواج بعد أزواج الجدول</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>استبدال كل أزواج الجدول</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استورد</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>جارٍ قراءة الملف…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>تتعذر قراءة هذا الملف كملف مفردات: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>في هذا الملف لغة واحدة: %1. يجمع Vocora كلمات لغتين في أزواج، لذا لا يوجد شيء للاستيراد.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>لا يذكر هذا الملف أي لغة، لذا لا يوجد شيء للاستيراد.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>اختر لغتين مختلفتين.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>زوج واحد للاستيراد.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>علامة الجدولة</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>الفاصلة المنقوطة</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>الفاصلة</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>فاصل الحقول: %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>تم استبعاد مُدخل واحد تنقصه إحدى الكلمتين.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>تم استبعاد سطر واحد لا يحتوي على كلمتين.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%Ln زوج للاستيراد.</numerusform>
            <numerusform>%Ln زوج للاستيراد.</numerusform>
            <numerusform>%Ln زوجان للاستيراد.</numerusform>
            <numerusform>%Ln أزواج للاستيراد.</numerusform>
            <numerusform>%Ln زوجًا للاستيراد.</numerusform>
            <numerusform>%Ln زوج للاستيراد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>تم استبعاد %Ln مُدخل تنقصه إحدى الكلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln مُدخل تنقصه إحدى الكلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln مُدخلين تنقصهما إحدى الكلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln مُدخلات تنقصها إحدى الكلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln مُدخلًا تنقصها إحدى الكلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln مُدخل تنقصها إحدى الكلمتين.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>تم استبعاد %Ln سطر لا يحتوي على كلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln سطر لا يحتوي على كلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln سطرين لا يحتويان على كلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln أسطر لا تحتوي على كلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln سطرًا لا تحتوي على كلمتين.</numerusform>
            <numerusform>تم استبعاد %Ln سطر لا تحتوي على كلمتين.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(بلا كلمة)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>ليس لهذه الكلمة مقابل في القائمة B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>ليس لهذه الكلمة مقابل في القائمة A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>حفظ ملفات الكلمات باسم</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>ملفات كلمات جديدة</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>حفظ القائمتين في ملفين جديدين:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>سيُنشأ ملفا كلمات جديدان فارغان، واحد لكل قائمة. السطر n من الأول والسطر n من الثاني يشكّلان زوجًا.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>ملف القائمة A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>ملف القائمة B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>حفظ الملفين بترميز UTF-8 (وإلا يبقى لكل منهما ترميزه)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>أنشئ</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>مجلد ملفات الكلمات</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>كلمات Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>كلمة في أيٍّ من القائمتين</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>فتح &amp;مجلد...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>ملفات كلمات &amp;جديدة...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>حفظ وتشغيل &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;استيراد...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;تصدير مفصولًا بعلامات الجدولة...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;إعادة</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>إ&amp;ضافة زوج</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>إ&amp;دراج كلمة مع إنزال القائمة</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>حذف &amp;كلمة مع رفع القائمة</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>فرز حسب القائمة &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>بحث عن التال&amp;ي</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الشريط الرئيسي</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>لا شيء للحفظ: الملفان يحتويان على هذه الكلمات.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>تم حفظ الملفين.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>تعذر تشغيل Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>استيراد %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>لم يتم تصدير الأزواج.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>إضافة زوج</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>لم يُعثر على شيء</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>في قائمتي الكلمات تغييرات غير محفوظة. أتريد حفظها؟</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>المجلد الذي فيه config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>ملف كلمات القائمة A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>ملف كلمات القائمة B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>استيراد أزواج</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>أزواج كلمات (*.csv *.tsv *.txt *.kvtml);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>تصدير الأزواج</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>مفصول بعلامات الجدولة (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>زوج واحد</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - كلمات Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>موجود مسبقًا: %1. أتريد الاستبدال بالكلمات المعروضة هنا؟</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>موجود مسبقًا: %1. الأمر «ملفات كلمات جديدة» يُنشئ ملفات جديدة؛ اختر أسماء أخرى، أو افتح الموجود من «ملف &gt; فتح ملفات كلمات».</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>لم يتم إنشاء ملفات الكلمات.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>أنت الآن في مجلد Vocora الخاص بك.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>لا يوجد config.cfg في %1، لذا لن يعرض Vocora أي كلمات إذا شُغّل من هناك.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>لا يحدد config.cfg في %1 أي ملفات كلمات.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>يحدد config.cfg في %1 ملفات كلمات أخرى: %2 و%3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>أتريد أن يحدد config.cfg الملفين %1 و%2 ليعرضهما Vocora؟</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>أتريد إنشاء config.cfg جديد يحدد الملفين %1 و%2 ليعرضهما Vocora؟</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>لم يتم تغيير config.cfg: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>لم يتم تغيير config.cfg.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>أصبح config.cfg يحدد ملفات الكلمات هذه.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>تم تصدير زوج واحد.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>تم تصدير %Ln زوج.</numerusform>
            <numerusform>تم تصدير %Ln زوج.</numerusform>
            <numerusform>تم تصدير %Ln زوجين.</numerusform>
            <numerusform>تم تصدير %Ln أزواج.</numerusform>
            <numerusform>تم تصدير %Ln زوجًا.</numerusform>
            <numerusform>تم تصدير %Ln زوج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%Ln زوج</numerusform>
            <numerusform>%Ln زوج</numerusform>
            <numerusform>%Ln زوجان</numerusform>
            <numerusform>%Ln أزواج</numerusform>
            <numerusform>%Ln زوجًا</numerusform>
            <numerusform>%Ln زوج</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>فتح م&amp;لفات كلمات...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>حفظ وتشغيل</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>حفظ وتشغيل Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;حذف أزواج</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>نقل &amp;لأعلى</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>فرز حسب القائمة &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>بحث عن الساب&amp;ق</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (المسار طويل جدًا)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (تتعذر قراءته)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (ملف جديد)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2، %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;إعادة %1</translation>
    </message>
</context>
</TS>
