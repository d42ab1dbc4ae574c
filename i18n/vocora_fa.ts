<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>به کاربر دیگری تعلق دارد و در پوشه‌ای است که فقط مالکان می‌توانند فایل‌ها را در آن جایگزین کنند، بنابراین جایگزین نشد</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>یک پیوند است، نه یادداشت ذخیره</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>فایل عادی نیست، پس یادداشت ذخیره هم نیست</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>بزرگ‌تر از آن است که یادداشت ذخیره باشد</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>از قبل وجود دارد، بنابراین جایگزین نشد</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>در برابر نوشتن محافظت شده است، بنابراین جایگزین نشد</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>جایگزین نمی‌شود</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>فایل‌هایی را نام می‌برد که هیچ ذخیره‌ای نمی‌توانسته بسازد، بنابراین نام هیچ فایلی تغییر نکرد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» نام فایلی در پوشهٔ خودش نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» فایل آماده‌شدهٔ «%2» نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» فایل عادی نیست</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>یادداشت ذخیرهٔ این برنامه نیست</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>برنامهٔ دیگری آن را تغییر داده است</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>ذخیره نمی‌شود: یادداشت ذخیرهٔ کنار آن نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>در دست برنامهٔ دیگری است، بنابراین جایگزین نشد</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>ذخیرهٔ این فایل‌ها با بسته شدن برنامه‌ای که آن را انجام می‌داد نیمه‌کاره ماند و اکنون نمی‌توان آن را کامل کرد:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>از قبل کامل شده:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>ذخیره‌ای با بسته شدن برنامه‌ای که آن را انجام می‌داد نیمه‌کاره ماند. اکنون کامل شده است، پس این فایل‌ها واژه‌های همان ذخیره را دارند و با هم هماهنگ‌اند:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>یادداشت ذخیره‌ای از نسخهٔ دیگری از Vocora است، بنابراین آن ذخیره کامل نشد؛ فایل‌های آن همان‌طور که مانده بودند هستند</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>با چکیدهٔ خودش مطابقت ندارد، بنابراین ذخیره‌ای که ثبت کرده کامل نشد؛ فایل‌های آن همان‌طور که مانده بودند هستند</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>یادداشت ذخیره‌ای است که شاید هنوز در حال انجام باشد و این پوشه نمی‌تواند فایل‌ها را قفل کند، بنابراین دست‌نخورده ماند؛ نویسندهٔ آن:</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>پس از قطع شدن ذخیرهٔ آن تغییر کرده است، بنابراین آن ذخیره کامل نشد و فایل همان‌طور که اکنون هست باقی ماند؛ واژه‌های آن ذخیره برای این فایل نگه داشته شده‌اند در</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>ذخیره‌ای با بسته شدن برنامه‌ای که آن را انجام می‌داد قطع شد و یکی از فایل‌های آن از آن زمان تغییر کرده است، بنابراین کامل نشد و هیچ فایلی از دست نرفت:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>این فایل‌ها همان‌طور که هستند ماندند، زیرا شاید ذخیره‌ای از آن‌ها هنوز در حال انجام باشد:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>این فایل‌ها نام یادداشتی را دارند که یک ذخیره به جا می‌گذارد، اما هیچ ذخیره‌ای از این برنامه با آن‌ها کامل نمی‌شود، بنابراین دست‌نخورده ماندند:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>پوشهٔ این فایل‌ها نمی‌تواند آن‌ها را قفل کند (برای نمونه پوشهٔ شبکه‌ای که سرویس قفل آن اجرا نمی‌شود)، بنابراین نمی‌توان متوجه شد که برنامهٔ دیگری آن‌ها را ویرایش می‌کند یا ذخیره‌ای هنوز در حال انجام است. ذخیره در اینجا درست پیش از جایگزینی فایل‌ها آن‌ها را بررسی می‌کند و هنگام شروع، ذخیره‌ای که شاید هنوز در حال انجام باشد دست‌نخورده می‌ماند.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>هیچ چیز ذخیره نشد.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>دربارهٔ Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>پرسش</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>پاسخ شما</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>شروع!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>پرسش</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>پاسخ شما</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>فهرست A را پنهان یا نمایان می‌کند</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>فهرست B را پنهان یا نمایان می‌کند</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>پاسخ‌های درست</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>پاسخ‌های نادرست</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>درست</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>نادرست</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>شروع دوباره</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>دربارهٔ Vocora</translation>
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
        <translation>خودآزمایی</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>فهرست‌های واژه</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> توجه: مسیر با فاصله شروع یا تمام می‌شود.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>یک سطر.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%Ln سطر.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>یک سطر، اما فایل واژهٔ B %L1 سطر دارد.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%Ln سطر، اما فایل واژهٔ B %L1 سطر دارد.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>یک سطر، اما فایل واژهٔ A %L1 سطر دارد. سطرها سطربه‌سطر با هم جفت می‌شوند، پس تعداد سطرهای دو فایل باید برابر باشد.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%Ln سطر، اما فایل واژهٔ A %L1 سطر دارد. سطرها سطربه‌سطر با هم جفت می‌شوند، پس تعداد سطرهای دو فایل باید برابر باشد.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>صدای WAV به طول %1 ثانیه.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>مسیر طولانی‌تر از حدی است که سیستم اجازه می‌دهد، بنابراین هیچ برنامه‌ای نمی‌تواند آن را باز کند.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>فایل وجود ندارد.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>فایل خوانده نمی‌شود: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>این یک پوشه است، نه فایل.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>این یک فایل عادی نیست.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>فایل خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>صدای WAV هیچ نمونه‌ای ندارد.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>هیچ فایلی انتخاب نشده است.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>فایل هیچ سطری ندارد.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>هیچ صدایی انتخاب نشده است: Vocora به جای آن بوق می‌زند.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora به جای آن بوق می‌زند.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>هیچ: هنگام اجرای Vocora چیزی باز نمی‌شود.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>این پوشه هنگام اجرای Vocora باز می‌شود.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>هنگام اجرای Vocora باز می‌شود.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>این یک برنامه است: Vocora پیش از اجرای آن در هنگام شروع، از شما می‌پرسد.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>هیچ فایل واژه‌ای نام برده نشده است.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 یک پوشه است، نه فایل واژه.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> هیچ چیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>این‌ها واژه‌های نمونه‌ای هستند که همراه Vocora نصب شده‌اند؛ نمی‌توان آن‌ها را تغییر داد.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>نمی‌توان در %1 نوشت.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> پوشهٔ خانه‌ای وجود ندارد که بتوان پوشهٔ Vocora خودتان را در آن ساخت.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 دیگر وجود ندارد، بنابراین نمی‌توان فایل‌های آن را در پوشهٔ Vocora خودتان کپی کرد.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>این‌ها واژه‌های نمونه‌ای هستند که همراه Vocora نصب شده‌اند؛ نمی‌توان آن‌ها را اینجا تغییر داد.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>نمی‌توان در %1 نوشت، بنابراین تغییرات را نمی‌توان اینجا ذخیره کرد.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>فایل‌های واژه و صداها در پوشهٔ Vocora خودتان، %1، کپی شوند و کار همان‌جا ادامه یابد؟ هیچ‌یک از فایل‌های شما در آنجا جایگزین نمی‌شود.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>پوشهٔ Vocora خودتان، %1، با رونوشتی از فایل‌های واژه، صداها و config.cfg ساخته شود و کار همان‌جا ادامه یابد؟ از آن پس Vocora از منو در همان پوشه اجرا می‌شود.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>پوشهٔ Vocora خودتان ساخته نشد: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>ساختن پوشهٔ Vocora خودتان ممکن نشد: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>صدای WAV نیست: تکهٔ قالب آن ناقص است.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora نمی‌تواند این صدای WAV را بخواند: تکه‌ها بیش از حد زیادند.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>فایل تا انتها خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>صدای WAV نیست: نمونه‌ها پیش از قالبشان آمده‌اند.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>صدای WAV نیست: تکهٔ قالب ندارد.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>صدای WAV نیست: هیچ نمونه‌ای ندارد.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>صدای WAV با %L1 کانال که Vocora نمی‌تواند پخشش کند.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>نرخ نمونه‌برداری %L1 هرتز که هیچ دستگاه صوتی آن را پخش نمی‌کند (%L2 تا %L3 هرتز).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>قالب WAV فشرده یا نامعمول که Vocora نمی‌تواند پخشش کند.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>صدای WAV نیست.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora نمی‌تواند این صدای WAV را بخواند: اندازهٔ فریم آن با قالبش جور نیست.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>خواندن متوقف شد.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>این فایل موجودیت‌های خودش را تعریف می‌کند (&lt;!DOCTYPE ... [...]&gt;) که یک فایل واژگان هیچ‌گاه به آن‌ها نیاز ندارد، بنابراین خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>یک برچسب بیش از %L1 ویژگی دارد، بیش از هر فایل واژگانی، بنابراین فایل خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>فایل با کدگذاری %1 نوشته شده است و Vocora فایل‌های واژگان را با این کدگذاری نمی‌خواند.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>عمق تودرتویی عنصرها بیش از %L1 سطح است.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>یک واژه بیش از %L1 نویسه دارد.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>سطر %L1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>زبان %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>فایل بیش از %L1 مگابایت متن دارد.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>برای حافظهٔ باقی‌مانده بیش از حد بزرگ است</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>ویرایش واژه</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>حذف جفت</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>حذف جفت‌ها</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>انتقال به بالا</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>انتقال به پایین</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>مرتب‌سازی بر اساس فهرست A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>مرتب‌سازی بر اساس فهرست B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>حذف واژه، انتقال فهرست به بالا</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>درج واژه، انتقال فهرست به پایین</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>فایلی که وجود ندارد</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 از زمان باز شدن به دست برنامهٔ دیگری تغییر کرده است: اکنون پیوندی به %2 است. %2 با واژه‌های نمایش‌داده‌شده در اینجا جایگزین شود؟</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 از زمان باز شدن به دست برنامهٔ دیگری تغییر کرده است. با واژه‌های نمایش‌داده‌شده در اینجا جایگزین شود؟</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>هر دو فایل دوباره به همان شکلی که اکنون هستند باز شوند؟ واژه‌هایی که از آخرین ذخیره در اینجا تغییر کرده‌اند از دست می‌روند؛ در غیر این صورت، ذخیره‌نشده در اینجا می‌مانند.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 از قبل در words.exe دیگری باز است.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 و %2 از قبل در words.exe دیگری باز هستند.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> می‌توانید اینجا ادامه دهید: این نسخه پیش از هر ذخیره بررسی می‌کند که هیچ‌یک از دو فایل از زمان خواندنشان تغییر نکرده باشد، و اگر یکی تغییر کرده باشد، چیزی ذخیره نمی‌کند و پیشنهاد می‌دهد آن‌ها را دوباره بخواند.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 از زمان باز شدن، روی دیسک به دست برنامهٔ دیگری تغییر کرده است.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 از زمان باز شدن، روی دیسک به دست برنامهٔ دیگری تغییر کرده‌اند.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> هر دو فایل دوباره به همان شکلی که اکنون هستند باز شوند؟</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>حافظهٔ باقی‌مانده برای مرتب‌سازی %L1 جفت کافی نیست؛ ترتیبشان تغییر نمی‌کند.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>یک واژه</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln واژه</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>فهرست‌ها با هم هماهنگ نیستند: %1 دارای %2 و %3 دارای %4 است، بنابراین یک ردیف فقط در یک طرف واژه دارد. این ردیف با «!» علامت‌گذاری شده است. واژهٔ جاافتاده را بنویسید، ردیف را حذف کنید، یا اگر فهرستی سطری از دست داده یا سطری اضافه دارد، با %5 یا %6 روی نخستین واژهٔ جابه‌جاشده آن را درست کنید.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>فهرست‌ها با هم هماهنگ نیستند: %1 دارای %2 و %3 دارای %4 است، بنابراین %Ln ردیف فقط در یک طرف واژه دارند. این ردیف‌ها با «!» علامت‌گذاری شده‌اند. واژه‌های جاافتاده را بنویسید، این ردیف‌ها را حذف کنید، یا اگر فهرستی سطری از دست داده یا سطری اضافه دارد، با %5 یا %6 روی نخستین واژهٔ جابه‌جاشده آن را درست کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>در %1 فایل config.cfg وجود ندارد که دو فایل واژه را نام ببرد. با فایل &gt; فایل‌های واژهٔ جدید دو فایل بسازید، با فایل &gt; باز کردن فایل‌های واژه دو فایل باز کنید، یا با فایل &gt; وارد کردن جفت‌ها را وارد کنید.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>هر دو فهرست فایل %1 هستند، بنابراین تغییرات ذخیره نمی‌شوند.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: مسیر طولانی‌تر از حدی است که سیستم اجازه می‌دهد، بنابراین فایل نه خوانده می‌شود و نه ذخیره.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 وجود دارد اما خوانده نمی‌شود؛ جایگزین نخواهد شد.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 از زمان باز شدن به دست برنامهٔ دیگری تغییر کرده است، بنابراین ذخیرهٔ %2 به‌تنهایی دو فایل را ناهماهنگ می‌کند. هیچ چیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>یک ردیف فقط در یک طرف واژه دارد، بنابراین دو فایل هماهنگ نخواهند بود. با این حال ذخیره شود؟</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%Ln ردیف فقط در یک طرف واژه دارند، بنابراین دو فایل هماهنگ نخواهند بود. با این حال ذخیره شود؟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: مسیر طولانی‌تر از حدی است که سیستم اجازه می‌دهد، بنابراین ذخیره نمی‌شود. هیچ چیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 وجود دارد اما خوانده نمی‌شود، بنابراین جایگزین نشد. هیچ چیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 با کدگذاری %2 نوشته شده است که نمی‌تواند واژهٔ «%3» را همان‌طور که هست نگه دارد. %1 به جای آن با UTF-8 ذخیره شود؟</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>هر دو فهرست یک فایل‌اند، بنابراین ذخیرهٔ یکی دیگری را هم تغییر می‌دهد. هیچ چیز ذخیره نشد.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>هیچ چیز ذخیره نشد.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>هیچ چیز ذخیره نشد: پس از جایگزین شدن یکی از فایل‌ها، فایل دیگر جایگزین نشد، بنابراین اولی به حالت قبل برگردانده شد و هر دو فایل همان‌اند که بودند.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>همهٔ فایل‌ها ذخیره نشدند.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 برای حافظهٔ باقی‌مانده بیش از حد بزرگ است، بنابراین وارد نشد.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 و %2 برای حافظهٔ باقی‌مانده بیش از حد بزرگ‌اند، بنابراین باز نشدند. واژه‌های نمایش‌داده‌شده تغییری نکرده‌اند.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>لطفاً نخست یک زبان انتخاب کنید</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>درست</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>نادرست</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>نادرست. راهنمایی: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>نشان دادن</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>هیچ جفت واژه‌ای برای آزمون نیست. فایل‌های واژه را در config.cfg بررسی کنید.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>نادرست – پاسخ درست: «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 از %2 درست، یعنی %3٪
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>خوب نیست، باید بسیار بیشتر تمرین کنید</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>خوب نیست، باید بیشتر تمرین کنید</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>قابل قبول، بهتر است بیشتر تمرین کنید</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>خوب.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>عالی!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>نتایج</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 با BOM</translation>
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
        <translation>مسیر نمی‌تواند شکست سطر داشته باشد.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>مسیر نمی‌تواند به نویسهٔ بازگشت نورد (CR) ختم شود: Vocora آن را حذف می‌کند.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>مسیر نمی‌تواند نویسهٔ NUL داشته باشد.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>فهرست A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>فهرست B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora نسخهٔ %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>تمرین واژگان</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>آزمون Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>پنجرهٔ آزمون را می‌بندد. با Shift+Tab به شروع! می‌روید.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>با Shift+Tab به کادر پاسخ می‌روید.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>config.cfg در این پوشه نیست</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg هیچ فایل واژه‌ای را نام نمی‌برد</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 خالی است</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg برنامه‌ای را برای باز شدن در هنگام شروع نام می‌برد:

%1

باز کردن آن، آن را اجرا می‌کند و یک برنامه می‌تواند هر چیزی را در این رایانه تغییر دهد. اجرا شود؟</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>تمرین Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>واژه‌ای که اینجا برگزیده شود پرسش است و پاسخ آن از فهرست B است. با یک کلیک به کادر پاسخ می‌روید؛ با صفحه‌کلید، سه بار Tab را فشار دهید.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>واژه‌ای که اینجا برگزیده شود پرسش است و پاسخ آن از فهرست A است. با یک کلیک به کادر پاسخ می‌روید؛ با صفحه‌کلید، دو بار Tab را فشار دهید.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>پرسشی نیست. واژه‌ای را در فهرست A یا فهرست B برگزینید.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>پرسش: %1. پاسخ از فهرست B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>پرسش: %1. پاسخ از فهرست A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>پاسخ‌های درست: %L1. پاسخ‌های نادرست: %L2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%L1 از %L2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>پرسشی نیست. برای آغاز آزمون، شروع! را فشار دهید.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>تنظیمات Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>فایل واژهٔ A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>فایل‌های واژه (*.txt);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>انتخاب فایل واژهٔ A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>فایل واژهٔ B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>انتخاب فایل واژهٔ B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>صدای پاسخ درست</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>صداهای WAV (*.wav);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>انتخاب صدای پاسخ درست</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>صدای پاسخ نادرست</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>انتخاب صدای پاسخ نادرست</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>فایل آغازین</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>انتخاب فایل آغازین</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>تنظیمات Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>فایل‌های واژه</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>صداها</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>هنگام اجرای Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>ذخیره و اجرای Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>فایل تنظیمات: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>اختیاری</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>انتخاب…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>پخش</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg خوانده نمی‌شود، بنابراین جایگزین نخواهد شد.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>هنوز config.cfg اینجا نیست: با ذخیره ساخته می‌شود.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>تغییرات هنوز ذخیره نشده‌اند.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg دیگر خوانده نمی‌شود، بنابراین جایگزین نشد.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg از زمان باز شدن به دست برنامهٔ دیگری تغییر کرده است. تنظیماتی که اینجا تغییر کرده‌اند در آن ذخیره شوند؟ بقیه همانی می‌مانند که اکنون در فایل است.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg از زمان باز شدن به دست برنامهٔ دیگری حذف شده است. با تنظیمات نمایش‌داده‌شده در اینجا دوباره ساخته شود؟</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg خوانده نمی‌شود، بنابراین جایگزین نشد.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>تغییری برای ذخیره نیست.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>در پوشهٔ Vocora خودتان ذخیره شد.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>پوشهٔ Vocora خودتان config.cfg خودش را دارد. با این تنظیمات جایگزین شود؟</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 ذخیره نشد: %2. فایل روی دیسک تغییری نکرد.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>ذخیره نشد: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>ذخیره شد.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>تنظیمات ذخیره شد، اما Vocora نه در کنار این برنامه پیدا شد، نه در محل نصبش، نه در این پوشه و نه در PATH، بنابراین اجرا نشد.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>تنظیمات ذخیره شد، اما Vocora اجرا نشد: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>تنظیمات تغییرات ذخیره‌نشده دارد.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>پیش از بستن، در config.cfg ذخیره شوند؟</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg با کدگذاری %1 نوشته شده است که نمی‌تواند «%2» را همان‌طور که هست نگه دارد. config.cfg به جای آن با UTF-8 ذخیره شود؟</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>وارد کردن جفت‌ها</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>مقادیر جداشده (صفحه‌گسترده)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>فلش‌کارت (رو، تب، پشت)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>فایل واژگان (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>زبان‌ها:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>سطر نخست عنوان‌ها را دارد، نه واژه‌ها را</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>فایل:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>خواندن به‌عنوان:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>افزودن جفت‌ها پس از جفت‌های جدول</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>جایگزینی همهٔ جفت‌های جدول</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>وارد کردن</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>در حال خواندن فایل…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>این فایل را نمی‌توان به‌عنوان فایل واژگان خواند: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>این فایل یک زبان دارد: %1. Vocora واژه‌های دو زبان را با هم جفت می‌کند، بنابراین چیزی برای وارد کردن نیست.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>این فایل هیچ زبانی را نام نمی‌برد، بنابراین چیزی برای وارد کردن نیست.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>دو زبان متفاوت انتخاب کنید.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>یک جفت برای وارد کردن.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%Ln جفت برای وارد کردن.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>جداکنندهٔ فیلدها: %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>تب</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>نقطه‌ویرگول</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>ویرگول</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>یک مورد که هر دو واژه را ندارد کنار گذاشته می‌شود.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%Ln مورد که هر دو واژه را ندارند کنار گذاشته می‌شوند.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>یک سطر که دو واژه ندارد کنار گذاشته می‌شود.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%Ln سطر که دو واژه ندارند کنار گذاشته می‌شوند.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(بدون واژه)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>این واژه در فهرست B همتایی ندارد.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>این واژه در فهرست A همتایی ندارد.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>ذخیرهٔ فایل‌های واژه با نام</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>فایل‌های واژهٔ جدید</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>ذخیرهٔ هر دو فهرست به‌عنوان فایل‌های جدید:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>دو فایل واژهٔ جدید و خالی ساخته می‌شود، یکی برای هر فهرست. سطر n از اولی و سطر n از دومی یک جفت می‌سازند.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>انتخاب…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>پوشه:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>فایل فهرست A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>فایل فهرست B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>ذخیرهٔ هر دو با UTF-8 (در غیر این صورت هر کدام کدگذاری خود را نگه می‌دارد)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ساختن</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>پوشهٔ فایل‌های واژه</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>ویرایشگر واژه‌های Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>جستجو:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>واژه‌ای در یکی از دو فهرست</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>باز کردن &amp;پوشه...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;باز کردن فایل‌های واژه...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>فایل‌های واژهٔ &amp;جدید...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>ذخیره با &amp;نام...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>ذخیره و اجرای &amp;Vocora</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>ذخیره و اجرا</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>ذخیره و اجرای Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;وارد کردن...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>وارد کردن</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;صادر کردن با جداکنندهٔ تب...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>باز&amp;گردانی</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>بازگردانی</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;بازانجام</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>بازانجام</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>&amp;افزودن جفت</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;حذف جفت‌ها</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>انتقال به با&amp;لا</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>بالا</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>انتقال به &amp;پایین</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>پایین</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;درج واژه، انتقال فهرست به پایین</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>حذف &amp;واژه، انتقال فهرست به بالا</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>مرتب‌سازی بر اساس فهرست &amp;A</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>مرتب‌سازی بر اساس فهرست &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;جستجو...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>جستجوی ب&amp;عدی</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>جستجوی &amp;قبلی</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>نوار ابزار اصلی</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>چیزی برای ذخیره نیست: هر دو فایل همین واژه‌ها را دارند.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>هر دو فایل ذخیره شدند.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora اجرا نشد.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>وارد کردن %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>جفت‌ها صادر نشدند.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>یک جفت صادر شد.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%Ln جفت صادر شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>افزودن جفت</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>پیدا نشد</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>فهرست‌های واژه تغییرات ذخیره‌نشده دارند. ذخیره شوند؟</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>پوشهٔ دارای config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>فایل واژهٔ فهرست A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>فایل واژهٔ فهرست B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>وارد کردن جفت‌ها</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>جفت‌واژه‌ها (*.csv *.tsv *.txt *.kvtml);;همهٔ فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>صادر کردن جفت‌ها</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>جداشده با تب (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>یک جفت</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%Ln جفت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - ویرایشگر واژه‌های Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 از قبل وجود دارد. با واژه‌های نمایش‌داده‌شده در اینجا جایگزین شود؟</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 از قبل وجود دارد. «فایل‌های واژهٔ جدید» فایل‌های تازه می‌سازد؛ نام‌های دیگری انتخاب کنید، یا آن را با فایل &gt; باز کردن فایل‌های واژه باز کنید.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>فایل‌های واژه ساخته نشدند.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>اکنون در پوشهٔ Vocora خودتان.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>در %1 فایل config.cfg وجود ندارد، بنابراین Vocora اگر آنجا اجرا شود هیچ واژه‌ای نشان نمی‌دهد.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>config.cfg در %1 هیچ فایل واژه‌ای را نام نمی‌برد.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>config.cfg در %1 فایل‌های واژهٔ دیگری را نام می‌برد: %2 و %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>config.cfg فایل‌های %1 و %2 را نام ببرد تا Vocora آن‌ها را نشان دهد؟</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>config.cfg تازه‌ای ساخته شود که %1 و %2 را نام ببرد تا Vocora آن‌ها را نشان دهد؟</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg تغییر نکرد: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg تغییر نکرد.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg اکنون این فایل‌های واژه را نام می‌برد.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (مسیر بیش از حد طولانی)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (خوانده نمی‌شود)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (فایل جدید)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2، %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>باز&amp;گردانی %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;بازانجام %1</translation>
    </message>
</context>
</TS>
