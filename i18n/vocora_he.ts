<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>שייך למשתמש אחר ונמצא בתיקייה שבה רק הבעלים רשאים להחליף קבצים, ולכן לא הוחלף</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>הוא קישור ולא רשומת שמירה</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>אינו ניתן לקריאה: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>אינו קובץ רגיל, ולכן אינו רשומת שמירה</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>גדול יותר ממה שרשומת שמירה יכולה להיות</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>אינו ניתן לכתיבה</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>כבר קיים, ולכן לא הוחלף</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>מוגן מפני כתיבה, ולכן לא הוחלף</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>אינו ניתן להחלפה</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>מציין קבצים ששמירה לא יכלה ליצור, ולכן לא שונה שם של אף קובץ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>&quot;%1&quot; אינו שם של קובץ בתיקייה שלו</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>&quot;%1&quot; אינו קובץ ביניים של &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>אינו רשומת שמירה של תוכנה זו</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>שונה על ידי תוכנה אחרת</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>אינו ניתן לשמירה: לא ניתן לכתוב את רשומת השמירה שלצדו</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>נמצא בשימוש של תוכנה אחרת, ולכן לא הוחלף</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>שמירת הקבצים האלה נקטעה כשהתוכנה שביצעה אותה הסתיימה, ולא ניתן היה להשלים אותה כעת:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>כבר הושלמו:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>שמירה נקטעה כשהתוכנה שביצעה אותה הסתיימה. השמירה הושלמה כעת, ולכן הקבצים האלה מכילים את המילים של אותה שמירה, מתואמים זה עם זה:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>הוא רשומה של שמירה מגרסה אחרת של Vocora, ולכן השמירה לא הושלמה; הקבצים שלה נשארו כפי שהיו</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>אינו תואם את סכום הביקורת שלו, ולכן השמירה שהוא מתעד לא הושלמה; הקבצים שלה נשארו כפי שהיו</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>הוא רשומה של שמירה שאולי עדיין פועלת, ותיקייה זו אינה יכולה לנעול קבצים, ולכן הוא נשאר ללא שינוי; נכתב על ידי</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>השתנה לאחר ששמירה שלו נקטעה, ולכן השמירה לא הושלמה והקובץ נשאר כפי שהוא עכשיו; המילים שהיו לשמירה זו עבורו שמורות ב־</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>שמירה נקטעה כשהתוכנה שביצעה אותה הסתיימה, ואחד מקבציה השתנה מאז, ולכן היא לא הושלמה ואף קובץ לא אבד:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>קבצים אלה נשארו כפי שהם, מפני ששמירה שלהם אולי עדיין פועלת:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>לקבצים אלה יש שם של רשומה ששמירה משאירה, אך אי אפשר להשלים בעזרתם אף שמירה של תוכנה זו, ולכן הם נשארו ללא שינוי:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>התיקייה של קבצים אלה אינה יכולה לנעול אותם (למשל תיקיית רשת ששירות הנעילה שלה אינו פועל), ולכן אי אפשר להבחין בתוכנה אחרת שעורכת אותם או בשמירה שעדיין פועלת. שמירה כאן בודקת את הקבצים רגע לפני שהיא מחליפה אותם, ובהפעלה נשארת ללא שינוי שמירה שאולי עדיין פועלת.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>לא נשמר דבר.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>אודות Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>התשובה שלך</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>התחל!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>התשובה שלך</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>מסתיר או מציג את רשימה A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתר</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>מסתיר או מציג את רשימה B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>תשובות נכונות</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>תשובות שגויות</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>נכון</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>שגוי</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>התחל מחדש</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>אודות Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>מבחן עצמי</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>רשימות מילים</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> הערה: הנתיב מתחיל או מסתיים ברווח.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>שורה אחת.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n שורה.</numerusform>
            <numerusform>%n שורות.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>שורה אחת, אבל בקובץ המילים B יש %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n שורה, אבל בקובץ המילים B יש %1.</numerusform>
            <numerusform>%n שורות, אבל בקובץ המילים B יש %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>שורה אחת, אבל בקובץ המילים A יש %1. השורות יוצרות זוגות לפי מספר השורה, ולכן בשני הקבצים צריך להיות אותו מספר שורות.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n שורה, אבל בקובץ המילים A יש %1. השורות יוצרות זוגות לפי מספר השורה, ולכן בשני הקבצים צריך להיות אותו מספר שורות.</numerusform>
            <numerusform>%n שורות, אבל בקובץ המילים A יש %1. השורות יוצרות זוגות לפי מספר השורה, ולכן בשני הקבצים צריך להיות אותו מספר שורות.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>צליל WAV באורך %1 שניות.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>הנתיב ארוך יותר ממה שהמערכת מתירה, ולכן אף תוכנה לא יכולה לפתוח אותו.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>הקובץ אינו קיים.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>לא ניתן לקרוא את הקובץ: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>זוהי תיקייה, לא קובץ.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>זה אינו קובץ רגיל.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>צליל ה־WAV אינו מכיל דגימות.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>לא נבחר קובץ.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>הקובץ אינו מכיל שורות.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>לא נבחר צליל: Vocora ישמיע צפצוף במקומו.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora ישמיע צפצוף במקום זאת.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>ללא: דבר אינו נפתח בעת הפעלת Vocora.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>התיקייה נפתחת בעת הפעלת Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>נפתח בעת הפעלת Vocora.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>זוהי תוכנית: לפני שהיא מופעלת בהפעלת Vocora תוצג שאלה.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>לא ניתן לקרוא</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>לא ניתן ליצור את התיקייה</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>לא צוין קובץ מילים.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 היא תיקייה, לא קובץ מילים.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> לא נשמר דבר.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>אלה המילים של ההדגמה, שהותקנו עם Vocora; לא ניתן לשנות אותן.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>לא ניתן לכתוב אל %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> אין תיקיית בית שבה אפשר ליצור את תיקיית Vocora שלך.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 כבר אינה קיימת, ולכן לא ניתן להעתיק את הקבצים שלה לתיקיית Vocora שלך.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>אלה המילים של ההדגמה, שהותקנו עם Vocora; לא ניתן לשנות אותן כאן.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>לא ניתן לכתוב אל %1, ולכן לא ניתן לשמור כאן את השינויים.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>להעתיק את קובצי המילים והצלילים לתיקיית Vocora שלך, %1, ולהמשיך לעבוד שם? אף קובץ שלך שנמצא שם לא יוחלף.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>ליצור תיקיית Vocora משלך, %1, עם עותק של קובצי המילים, הצלילים ו־config.cfg, ולהמשיך לעבוד שם? מעתה Vocora יופעל מהתפריט מתוך תיקייה זו.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>תיקיית Vocora שלך לא נוצרה: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>לא ניתן היה ליצור את תיקיית Vocora שלך: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>אינו צליל WAV: מקטע הפורמט שלו קטוע.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>אינו צליל WAV ש־Vocora יכול לקרוא: יותר מדי מקטעים.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>לא ניתן לקרוא את הקובץ עד סופו.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>אינו צליל WAV: הדגימות מופיעות לפני הפורמט שלהן.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>אינו צליל WAV: אין בו מקטע פורמט.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>אינו צליל WAV: אין בו דגימות.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>צליל WAV עם %1 ערוצים, ש־Vocora אינו יכול לנגן.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>קצב דגימה של %1 הרץ, שאף התקן שמע אינו מנגן (%2 עד %3 הרץ).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>פורמט WAV דחוס או חריג, ש־Vocora אינו יכול לנגן.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>אינו צליל WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>אינו צליל WAV ש־Vocora יכול לקרוא: גודל המסגרת שלו אינו תואם את הפורמט שלו.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>הקריאה הופסקה.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>הקובץ מצהיר על ישויות משלו (&lt;!DOCTYPE ... [...]&gt;), שקובץ אוצר מילים לעולם אינו צריך, ולכן הוא לא ייקרא.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>לתג יש יותר מ־%1 מאפיינים, יותר מכל קובץ אוצר מילים, ולכן הקובץ לא ייקרא.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>הקובץ כתוב בקידוד %1, ו־Vocora אינו קורא קובצי אוצר מילים בקידוד זה.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>האלמנטים מקוננים לעומק של יותר מ־%1 רמות.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>מילה ארוכה מ־%1 תווים.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>שפה %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>הקובץ מכיל יותר מ־%1 MB של טקסט.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>הוא גדול מדי לזיכרון שנותר</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>עריכת מילה</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>הסרת זוג</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>הסרת זוגות</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>הזזה למעלה</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>הזזה למטה</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>מיון לפי רשימה A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>מיון לפי רשימה B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>הסרת מילה והזזת הרשימה למעלה</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>הוספת מילה והזזת הרשימה למטה</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>קובץ שאינו קיים</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 שונה על ידי תוכנה אחרת מאז שנפתח: כעת הוא קישור אל %2. להחליף את %2 במילים המוצגות כאן?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 שונה על ידי תוכנה אחרת מאז שנפתח. להחליף אותו במילים המוצגות כאן?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>לפתוח מחדש את שני הקבצים כפי שהם כעת? המילים ששונו כאן מאז השמירה האחרונה יאבדו; אחרת הן יישארו כאן, לא שמורות.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 כבר פתוח ב־words.exe אחר.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 ו־%2 כבר פתוחים ב־words.exe אחר.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> אפשר להמשיך כאן: לפני כל שמירה, מופע זה בודק ששני הקבצים לא שונו מאז שקרא אותם, ואם אחד מהם שונה, הוא אינו שומר דבר ומציע לקרוא אותם מחדש.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 שונה בדיסק על ידי תוכנה אחרת מאז שנפתח.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 שונו בדיסק על ידי תוכנה אחרת מאז שנפתחו.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ו־</translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> לפתוח מחדש את שני הקבצים כפי שהם כעת?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>אין די זיכרון פנוי למיון %1 זוגות; הם נשארים בסדרם הנוכחי.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>מילה אחת</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln מילה</numerusform>
            <numerusform>%Ln מילים</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>הרשימות אינן מתואמות: ב־%1 יש %2 וב־%3 יש %4, ולכן בשורה אחת יש מילה בצד אחד בלבד. היא מסומנת ב־&quot;!&quot;. אפשר להקליד את המילה החסרה, להסיר את השורה, או, אם ברשימה אחת חסרה שורה או נוספה שורה, לתקן זאת באמצעות %5 או %6 על המילה הראשונה שאינה במקומה.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>הרשימות אינן מתואמות: ב־%1 יש %2 וב־%3 יש %4, ולכן ב־%n שורה יש מילה בצד אחד בלבד. היא מסומנת ב־&quot;!&quot;. אפשר להקליד את המילה החסרה, להסיר את השורה, או, אם ברשימה אחת חסרה שורה או נוספה שורה, לתקן זאת באמצעות %5 או %6 על המילה הראשונה שאינה במקומה.</numerusform>
            <numerusform>הרשימות אינן מתואמות: ב־%1 יש %2 וב־%3 יש %4, ולכן ב־%n שורות יש מילה בצד אחד בלבד. הן מסומנות ב־&quot;!&quot;. אפשר להקליד את המילים החסרות, להסיר את השורות האלה, או, אם ברשימה אחת חסרה שורה או נוספה שורה, לתקן זאת באמצעות %5 או %6 על המילה הראשונה שאינה במקומה.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>אין ב־%1 קובץ config.cfg שמציין שני קובצי מילים. אפשר ליצור שניים דרך קובץ &gt; קובצי מילים חדשים, לפתוח שניים דרך קובץ &gt; פתח קובצי מילים, או לייבא זוגות דרך קובץ &gt; ייבא.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>שתי הרשימות הן הקובץ %1, ולכן לא ניתן לשמור שינויים.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: הנתיב ארוך יותר ממה שהמערכת מתירה, ולכן לא ניתן לקרוא את הקובץ ולא לשמור אותו.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 קיים אבל אינו ניתן לקריאה; הוא לא יוחלף.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 שונה על ידי תוכנה אחרת מאז שנפתח, ולכן שמירה של %2 לבדו הייתה מוציאה את שני הקבצים מתיאום. לא נשמר דבר.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>בשורה אחת יש מילה בצד אחד בלבד, ולכן שני הקבצים לא יהיו מתואמים. לשמור בכל זאת?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>ב־%n שורה יש מילה בצד אחד בלבד, ולכן שני הקבצים לא יהיו מתואמים. לשמור בכל זאת?</numerusform>
            <numerusform>ב־%n שורות יש מילה בצד אחד בלבד, ולכן שני הקבצים לא יהיו מתואמים. לשמור בכל זאת?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: הנתיב ארוך יותר ממה שהמערכת מתירה, ולכן לא ניתן לשמור אותו. לא נשמר דבר.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 קיים אבל אינו ניתן לקריאה, ולכן הוא לא הוחלף. לא נשמר דבר.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 כתוב בקידוד %2, שאינו יכול לשמור את המילה &quot;%3&quot; כפי שהיא. לשמור את %1 בקידוד UTF-8 במקום זאת?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>שתי הרשימות הן אותו קובץ, ולכן שמירה של אחת מהן הייתה משנה את השנייה. לא נשמר דבר.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>לא נשמר דבר.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>לא נשמר דבר: לא ניתן היה להחליף קובץ אחד לאחר שהשני כבר הוחלף, ולכן השני שוחזר, ושני הקבצים נשארו כפי שהיו.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>לא כל הקבצים נשמרו.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>לא ניתן לקרוא את %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 גדול מדי לזיכרון שנותר, ולכן הוא לא יובא.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 ו־%2 גדולים מדי לזיכרון שנותר, ולכן לא נפתחו. המילים המוצגות לא השתנו.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>נא לבחור קודם שפה</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>נכון</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>שגוי</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>שגוי. רמז: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>הצג</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>הסתר</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>אין זוגות מילים לבחינה. יש לבדוק את קובצי המילים ב־config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>שגוי – התשובה הנכונה: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 מתוך %2 נכונות, כלומר %3%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>לא טוב, נדרש עוד הרבה מאוד תרגול</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>לא טוב, חייבים לתרגל יותר</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>סביר, כדאי לתרגל יותר</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>טוב.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>מושלם!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 עם BOM</translation>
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
        <translation>נתיב אינו יכול להכיל מעבר שורה.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>נתיב אינו יכול להסתיים בתו CR (חזרה לתחילת השורה): Vocora היה משמיט אותו.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>נתיב אינו יכול להכיל את התו NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>רשימה A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>רשימה B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora גרסה %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>תרגול אוצר מילים</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>מבחן Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>סוגר את חלון המבחן. Shift+Tab מעביר אל התחל!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab מעביר אל שדה התשובה.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>אין config.cfg בתיקייה זו</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg אינו מציין קובץ מילים</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>לא ניתן לקרוא את %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ריק</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg מציין תוכנית לפתיחה בהפעלה:

%1

פתיחתה מריצה אותה, ותוכנית יכולה לשנות כל דבר במחשב זה. להריץ אותה?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>תרגול Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>מילה שנבחרת כאן היא השאלה, והתשובה היא מרשימה B. לחיצה מעבירה אל שדה התשובה; במקלדת: שלוש לחיצות על Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>מילה שנבחרת כאן היא השאלה, והתשובה היא מרשימה A. לחיצה מעבירה אל שדה התשובה; במקלדת: שתי לחיצות על Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>אין שאלה. יש לבחור מילה ברשימה A או ברשימה B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>שאלה: %1. תשובה מרשימה B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>שאלה: %1. תשובה מרשימה A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>תשובות נכונות: %1. תשובות שגויות: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 מתוך %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>אין שאלה. יש ללחוץ על התחל! כדי להתחיל את המבחן.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>הגדרות Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>קובץ מילים A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>קובצי מילים (*.txt);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>בחירת קובץ מילים A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>קובץ מילים B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>בחירת קובץ מילים B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>צליל לתשובה נכונה</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>צלילי WAV (*.wav);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>בחירת צליל לתשובה נכונה</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>צליל לתשובה שגויה</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>בחירת צליל לתשובה שגויה</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>קובץ פתיחה</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>בחירת קובץ פתיחה</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>הגדרות Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>קובצי מילים</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>בעת הפעלת Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>שמור והפעל את Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>קובץ ההגדרות: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>לא חובה</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>בחר…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>נגן</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>לא ניתן לקרוא את config.cfg, ולכן הוא לא יוחלף.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>אין כאן עדיין config.cfg: השמירה תיצור אותו.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>השינויים עדיין לא נשמרו.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>לא ניתן עוד לקרוא את config.cfg, ולכן הוא לא הוחלף.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg שונה על ידי תוכנה אחרת מאז שנפתח. לשמור בו את ההגדרות ששונו כאן? שאר ההגדרות יישארו כפי שהן בקובץ כעת.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg הוסר על ידי תוכנה אחרת מאז שנפתח. ליצור אותו מחדש עם ההגדרות המוצגות כאן?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>לא ניתן לקרוא את config.cfg, ולכן הוא לא הוחלף.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>אין שינויים לשמירה.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>נשמר בתיקיית Vocora שלך.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>בתיקיית Vocora שלך יש config.cfg משלה. להחליף אותו בהגדרות אלה?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>לא ניתן היה לשמור את %1: %2. הקובץ בדיסק לא שונה.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>לא נשמר: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>נשמר.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>ההגדרות נשמרו, אבל Vocora לא נמצא לצד תוכנה זו, בתיקיית ההתקנה שלה, בתיקייה זו או ב־PATH, ולכן הוא לא הופעל.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>ההגדרות נשמרו, אבל לא ניתן היה להפעיל את Vocora: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>בהגדרות יש שינויים שלא נשמרו.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>לשמור אותם ב־config.cfg לפני הסגירה?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg כתוב בקידוד %1, שאינו יכול לשמור את &quot;%2&quot; כפי שהוא. לשמור את config.cfg בקידוד UTF-8 במקום זאת?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>ייבוא זוגות</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>ערכים מופרדים (גיליון אלקטרוני)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>כרטיסיות (צד קדמי, טאב, צד אחורי)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>קובץ אוצר מילים (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ו־</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>שפות:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>השורה הראשונה מכילה כותרות, לא מילים</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>קובץ:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>לקרוא בתור:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>הוסף את הזוגות אחרי הזוגות שבטבלה</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>החלף את כל הזוגות שבטבלה</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבא</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>קורא את הקובץ…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>לא ניתן לקרוא קובץ זה כקובץ אוצר מילים: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>בקובץ זה יש שפה אחת: %1. Vocora יוצר זוגות ממילים של שתי שפות, ולכן אין מה לייבא.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>קובץ זה אינו מציין שפות, ולכן אין מה לייבא.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>יש לבחור שתי שפות שונות.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>זוג אחד לייבוא.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n זוג לייבוא.</numerusform>
            <numerusform>%n זוגות לייבוא.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>מפריד השדות: %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>טאב</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>נקודה ופסיק</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>פסיק</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>רשומה אחת שאין בה את שתי המילים הושמטה.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n רשומה שאין בה את שתי המילים הושמטה.</numerusform>
            <numerusform>%n רשומות שאין בהן את שתי המילים הושמטו.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>שורה אחת שאין בה שתי מילים הושמטה.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n שורה שאין בה שתי מילים הושמטה.</numerusform>
            <numerusform>%n שורות שאין בהן שתי מילים הושמטו.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(אין מילה)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>למילה זו אין מקבילה ברשימה B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>למילה זו אין מקבילה ברשימה A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>שמירת קובצי מילים בשם</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>קובצי מילים חדשים</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>שמור את שתי הרשימות כקבצים חדשים:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>ייווצרו שני קובצי מילים חדשים וריקים, אחד לכל רשימה. שורה n בראשון ושורה n בשני יוצרות זוג.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>בחר…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>תיקייה:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>הקובץ של רשימה A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>הקובץ של רשימה B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>שמור את שניהם בקידוד UTF-8 (אחרת כל אחד שומר על הקידוד שלו)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>צור</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>תיקייה לקובצי המילים</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>עורך המילים של Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>חיפוש:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>מילה באחת משתי הרשימות</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>פתח &amp;תיקייה...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;פתח קובצי מילים...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>קובצי מילים &amp;חדשים...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;שמור</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>שמור &amp;בשם...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>שמור והפעל את &amp;Vocora</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>שמור והפעל</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>שמור והפעל את Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;ייבא...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>ייבא</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>ייצא כמופרד ב&amp;טאבים...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>בצע שוב</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>הוסף &amp;זוג</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>הסר זו&amp;גות</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>הזז למ&amp;עלה</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>הזז למ&amp;טה</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>ה&amp;כנס מילה, הזז את הרשימה למטה</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>הסר &amp;מילה, הזז את הרשימה למעלה</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>מיין לפי רשימה &amp;A</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>מיין לפי רשימה &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;חפש...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>חפש את הב&amp;א</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>חפש את ה&amp;קודם</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>סרגל כלים ראשי</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>אין מה לשמור: שני הקבצים כבר מכילים את המילים האלה.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>שני הקבצים נשמרו.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>לא ניתן היה להפעיל את Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>ייבוא %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>הזוגות לא יוצאו.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>יוצא זוג אחד.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>יוצא %n זוג.</numerusform>
            <numerusform>יוצאו %n זוגות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>הוספת זוג</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>ברשימות המילים יש שינויים שלא נשמרו. לשמור אותם?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>תיקייה עם config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>קובץ המילים של רשימה A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>קובץ המילים של רשימה B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>ייבוא זוגות</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>זוגות מילים (*.csv *.tsv *.txt *.kvtml);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>ייצוא זוגות</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>מופרד בטאבים (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>זוג אחד</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n זוג</numerusform>
            <numerusform>%n זוגות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - עורך המילים של Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 כבר קיים. להחליף אותו במילים המוצגות כאן?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ו־</translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 כבר קיים. &quot;קובצי מילים חדשים&quot; יוצר קבצים חדשים; אפשר לבחור שמות אחרים, או לפתוח אותו דרך קובץ &gt; פתח קובצי מילים.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>קובצי המילים לא נוצרו.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>כעת בתיקיית Vocora שלך.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>אין config.cfg ב־%1, ולכן Vocora שיופעל שם לא יציג מילים.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>config.cfg שב־%1 אינו מציין קובצי מילים.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>config.cfg שב־%1 מציין קובצי מילים אחרים: %2 ו־%3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>לציין ב־config.cfg את %1 ואת %2, כדי ש־Vocora יציג אותם?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>ליצור config.cfg חדש שמציין את %1 ואת %2, כדי ש־Vocora יציג אותם?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg לא שונה: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg לא שונה.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg מציין כעת את קובצי המילים.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (הנתיב ארוך מדי)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (לא ניתן לקריאה)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (קובץ חדש)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;בטל %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>בצע &amp;שוב %1</translation>
    </message>
</context>
</TS>
