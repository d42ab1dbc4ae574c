<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>ist eine Verknüpfung, keine Speichernotiz</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>ist keine normale Datei, also keine Speichernotiz</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>ist größer, als eine Speichernotiz sein kann</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>ist keine Speichernotiz dieses Programms</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Das Speichern dieser Dateien wurde durch das Ende des speichernden Programms unterbrochen und konnte jetzt nicht abgeschlossen werden:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Bereits abgeschlossen:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Ein Speichervorgang wurde durch das Ende des speichernden Programms unterbrochen. Er ist jetzt abgeschlossen; diese Dateien enthalten also die Wörter dieses Speichervorgangs und passen zusammen:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>gehört einem anderen Benutzer und liegt in einem Ordner, in dem nur Eigentümer Dateien ersetzen dürfen; die Datei wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>kann nicht gespeichert werden: Die Speichernotiz daneben kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>nennt Dateien, die beim Speichern nicht entstanden sein können; es wurde daher nichts umbenannt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>„%1“ ist nicht der Name einer Datei im selben Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>„%1“ ist keine vorbereitete Datei für „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>ist bereits vorhanden und wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>ist schreibgeschützt und wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>wird von einem anderen Programm verwendet und wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>ist die Speichernotiz einer anderen Version von Vocora, daher wurde dieses Speichern nicht abgeschlossen; seine Dateien sind so, wie sie hinterlassen wurden</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>passt nicht zu ihrer eigenen Prüfsumme, daher wurde das Speichern, das sie festhält, nicht abgeschlossen; seine Dateien sind so, wie sie hinterlassen wurden</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>ist die Notiz eines Speicherns, das vielleicht noch läuft, da dieser Ordner keine Dateien sperren kann; sie wurde daher nicht angerührt. Geschrieben von</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>wurde geändert, nachdem ein Speichern dieser Datei unterbrochen wurde; dieses Speichern wurde daher nicht abgeschlossen, und die Datei ist, wie sie jetzt ist. Die Wörter, die dieses Speichern für sie hatte, liegen in</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Ein Speichern wurde durch das Ende des speichernden Programms unterbrochen, und eine seiner Dateien wurde seither geändert; es wurde daher nicht abgeschlossen, und keine Datei ging verloren:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Diese Dateien wurden gelassen, wie sie sind, da ein Speichern von ihnen vielleicht noch läuft:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Diese Dateien tragen den Namen einer Speichernotiz, aber kein Speichern dieses Programms lässt sich mit ihnen abschließen; sie wurden daher nicht angerührt:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Der Ordner dieser Dateien kann sie nicht sperren (zum Beispiel ein Netzwerkordner, dessen Sperrdienst nicht läuft). Ein anderes Programm, das sie bearbeitet, oder ein noch laufendes Speichern kann daher nicht bemerkt werden. Ein Speichern hier prüft die Dateien kurz bevor es sie ersetzt, und ein Start lässt ein Speichern in Ruhe, das vielleicht noch läuft.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Über Vocora</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Start!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Deckt Liste A ab oder auf</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Deckt Liste B ab oder auf</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Falsche Antworten</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Über Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Wortlisten</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>falsch</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Hinweis: Der Pfad beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n Zeile.</numerusform>
            <numerusform>%n Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>WAV-Ton von %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Der Pfad ist länger, als das System erlaubt, daher kann kein Programm ihn öffnen.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Dies ist keine normale Datei.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Der WAV-Ton enthält keine Samples.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Keine Datei gewählt.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Die Datei enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Kein Ton gewählt: Vocora piept stattdessen.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora piept stattdessen.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Keine: Beim Start von Vocora wird nichts geöffnet.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Der Ordner wird beim Start von Vocora geöffnet.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Wird beim Start von Vocora geöffnet.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 Zeile, aber Wortdatei B hat %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n Zeile, aber Wortdatei B hat %1.</numerusform>
            <numerusform>%n Zeilen, aber Wortdatei B hat %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 Zeile, aber Wortdatei A hat %1. Die Zeilen bilden Zeile für Zeile Paare, daher brauchen beide Dateien gleich viele.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n Zeile, aber Wortdatei A hat %1. Die Zeilen bilden Zeile für Zeile Paare, daher brauchen beide Dateien gleich viele.</numerusform>
            <numerusform>%n Zeilen, aber Wortdatei A hat %1. Die Zeilen bilden Zeile für Zeile Paare, daher brauchen beide Dateien gleich viele.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Dies ist ein Programm: Vocora fragt beim Start, bevor es ausgeführt wird.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Dies sind die Wörter der Demo, die mit Vocora installiert wurden; sie können nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Es gibt keinen Benutzerordner, in dem Ihr eigener Vocora-Ordner angelegt werden könnte.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 ist nicht mehr vorhanden, daher können die Dateien nicht in Ihren eigenen Vocora-Ordner kopiert werden.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Dies sind die Wörter der Demo, die mit Vocora installiert wurden; sie können hier nicht geändert werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>In %1 kann nicht geschrieben werden, daher können die Änderungen hier nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Die Wortdateien und Töne in Ihren eigenen Vocora-Ordner %1 kopieren und dort weiterarbeiten? Von Ihren Dateien dort wird nichts ersetzt.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Ihren eigenen Vocora-Ordner %1 mit einer Kopie der Wortdateien, der Töne und der config.cfg anlegen und dort weiterarbeiten? Aus dem Menü gestartet, öffnet Vocora von da an diesen Ordner.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Ihr eigener Vocora-Ordner wurde nicht angelegt: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Ihr eigener Vocora-Ordner konnte nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 ist ein Ordner, keine Wortdatei.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Es ist keine Wortdatei angegeben.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Kein WAV-Ton.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Kein WAV-Ton, den Vocora lesen kann: zu viele Chunks.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Die Datei kann nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Kein WAV-Ton: Sein Format-Chunk ist abgeschnitten.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Kein WAV-Ton: Die Samples stehen vor ihrem Format.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Kein WAV-Ton: Er hat keinen Format-Chunk.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Kein WAV-Ton: Er enthält keine Samples.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Ein WAV-Ton mit %1 Kanälen, den Vocora nicht abspielen kann.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Eine Abtastrate von %1 Hz, die kein Audiogerät abspielt (%2 bis %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Ein komprimiertes oder ungewöhnliches WAV-Format, das Vocora nicht abspielen kann.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Kein WAV-Ton, den Vocora lesen kann: Seine Framegröße passt nicht zu seinem Format.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Das Einlesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Die Datei deklariert eigene Entitäten (&lt;!DOCTYPE ... [...]&gt;), die eine Vokabeldatei nie braucht; sie wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Ein Tag hat mehr als %1 Attribute, mehr als jede Vokabeldatei; die Datei wird daher nicht gelesen.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Die Datei ist in der Kodierung %1 geschrieben, in der Vocora keine Vokabeldateien liest.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elemente sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Ein Wort ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Sprache %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Die Datei enthält mehr als %1 MB Text.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>sie ist zu groß für den verbleibenden Speicher</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Wort bearbeiten</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>Paar entfernen</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>Paare entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>Nach Liste A sortieren</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>Nach Liste B sortieren</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>Wort entfernen, Liste nach oben schieben</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>Wort einfügen, Liste nach unten schieben</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>eine nicht vorhandene Datei</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert: Die Datei ist jetzt eine Verknüpfung auf %2. Soll %2 durch die hier angezeigten Wörter ersetzt werden?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Durch die hier angezeigten Wörter ersetzen?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Beide Dateien im jetzigen Zustand neu öffnen? Die seit dem letzten Speichern hier geänderten Wörter gingen dabei verloren; andernfalls bleiben sie hier ungespeichert erhalten.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 ist bereits in einem anderen words.exe geöffnet.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 und %2 sind bereits in einem anderen words.exe geöffnet.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Sie können hier weiterarbeiten: Vor jedem Speichern prüft dieses words.exe, dass keine der beiden Dateien seit dem Einlesen geändert wurde; ist doch eine geändert, speichert es nichts und bietet an, beide neu einzulesen.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 wurden seit dem Öffnen von einem anderen Programm auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Beide Dateien im jetzigen Zustand neu öffnen?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Der verbleibende Speicher reicht nicht, um %1 Paare zu sortieren; sie behalten ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln Wort</numerusform>
            <numerusform>%Ln Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Die Listen passen nicht zusammen: %1 hat %2 und %3 hat %4, daher hat 1 Zeile nur auf einer Seite ein Wort. Sie ist mit „!“ markiert. Geben Sie das fehlende Wort ein, entfernen Sie die Zeile oder korrigieren Sie, wo einer Liste eine Zeile fehlt oder zu viel ist, mit %5 oder %6 auf dem ersten verrutschten Wort.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Die Listen passen nicht zusammen: %1 hat %2 und %3 hat %4, daher hat %n Zeile nur auf einer Seite ein Wort. Sie ist mit „!“ markiert. Geben Sie das fehlende Wort ein, entfernen Sie die Zeile oder korrigieren Sie, wo einer Liste eine Zeile fehlt oder zu viel ist, mit %5 oder %6 auf dem ersten verrutschten Wort.</numerusform>
            <numerusform>Die Listen passen nicht zusammen: %1 hat %2 und %3 hat %4, daher haben %n Zeilen nur auf einer Seite ein Wort. Sie sind mit „!“ markiert. Geben Sie die fehlenden Wörter ein, entfernen Sie diese Zeilen oder korrigieren Sie, wo einer Liste eine Zeile fehlt oder zu viel ist, mit %5 oder %6 auf dem ersten verrutschten Wort.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>In %1 gibt es keine config.cfg, die zwei Wortdateien nennt. Legen Sie mit Datei &gt; Neue Wortdateien zwei an, öffnen Sie mit Datei &gt; Wortdateien öffnen zwei vorhandene oder importieren Sie Paare mit Datei &gt; Importieren.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Beide Listen sind die Datei %1, daher können Änderungen nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: Der Pfad ist länger, als das System erlaubt, daher kann die Datei weder gelesen noch gespeichert werden.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 ist vorhanden, kann aber nicht gelesen werden; die Datei wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert; würde %2 allein gespeichert, passten die beiden Dateien nicht mehr zusammen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 Zeile hat nur auf einer Seite ein Wort, daher passen die beiden Dateien nicht mehr zusammen. Trotzdem speichern?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n Zeile hat nur auf einer Seite ein Wort, daher passen die beiden Dateien nicht mehr zusammen. Trotzdem speichern?</numerusform>
            <numerusform>%n Zeilen haben nur auf einer Seite ein Wort, daher passen die beiden Dateien nicht mehr zusammen. Trotzdem speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: Der Pfad ist länger, als das System erlaubt, daher kann die Datei nicht gespeichert werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 ist vorhanden, kann aber nicht gelesen werden und wird daher nicht ersetzt. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 ist in %2 geschrieben, das das Wort „%3“ nicht unverändert aufnehmen kann. %1 stattdessen als UTF-8 speichern?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Beide Listen sind dieselbe Datei, das Speichern der einen würde also die andere ändern. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Es wurde nichts gespeichert.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Es wurde nichts gespeichert: Eine Datei konnte nicht ersetzt werden, nachdem die andere schon ersetzt war; diese wurde daher zurückgesetzt, und beide Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Es wurden nicht beide Dateien gespeichert.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 ist zu groß für den verbleibenden Speicher und wurde daher nicht importiert.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 und %2 sind zu groß für den verbleibenden Speicher und wurden daher nicht geöffnet. Die angezeigten Wörter sind unverändert.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Bitte zuerst eine Sprache wählen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Falsch. Tipp: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Abdecken</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Es gibt keine Wortpaare zum Testen. Prüfen Sie die Wortdateien in config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Falsch – richtig wäre „%1“</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 richtig, das sind %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Nicht gut, Sie müssen noch VIEL mehr üben</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Nicht gut, Sie müssen mehr üben</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Ganz ordentlich, aber Sie sollten noch mehr üben</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Gut.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Perfekt!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 mit BOM</translation>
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
        <source>A path cannot contain a line break.</source>
        <translation>Ein Pfad darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Ein Pfad darf nicht mit einem Wagenrücklauf enden: Vocora würde ihn weglassen.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Ein Pfad darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Liste A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Liste B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora Version %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Vokabeltrainer</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora-Selbsttest</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Schließt das Testfenster. Mit Umschalt+Tab gelangen Sie zu Start!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Mit Umschalt+Tab gelangen Sie zum Antwortfeld.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Keine config.cfg in diesem Ordner</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg nennt keine Wortdatei</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 nicht lesbar</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg nennt ein Programm, das beim Start geöffnet werden soll:

%1

Beim Öffnen wird es ausgeführt, und ein Programm kann auf diesem Computer alles ändern. Ausführen?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora-Übung</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Ein hier gewähltes Wort ist die Frage, die Antwort steht in Liste B. Ein Klick bringt Sie zum Antwortfeld; mit der Tastatur sind es drei Tab-Schritte.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Ein hier gewähltes Wort ist die Frage, die Antwort steht in Liste A. Ein Klick bringt Sie zum Antwortfeld; mit der Tastatur sind es zwei Tab-Schritte.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Keine Frage. Wählen Sie ein Wort in Liste A oder Liste B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Frage: %1. Antwort aus Liste B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Frage: %1. Antwort aus Liste A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Richtige Antworten: %1. Falsche Antworten: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 von %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Keine Frage. Drücken Sie Start!, um den Test zu beginnen.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora-Einstellungen</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Wortdatei A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Wortdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Wortdatei A auswählen</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Wortdatei B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Wortdatei B auswählen</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Ton bei richtiger Antwort</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV-Töne (*.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Ton für richtige Antworten auswählen</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Ton bei falscher Antwort</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Ton für falsche Antworten auswählen</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Startdatei</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Startdatei auswählen</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora-Einstellungen[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Wortdateien</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Beim Start von Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Speichern und Vocora starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Einstellungsdatei: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg kann nicht gelesen werden und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Hier gibt es noch keine config.cfg: Beim Speichern wird sie angelegt.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Änderungen noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg kann nicht gelesen werden und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Keine Änderungen zu speichern.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>In Ihrem eigenen Vocora-Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Ihr eigener Vocora-Ordner hat bereits eine eigene config.cfg. Durch diese Einstellungen ersetzen?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg kann nicht mehr gelesen werden und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg wurde seit dem Öffnen von einem anderen Programm geändert. Die hier geänderten Einstellungen in die Datei speichern? Alle anderen behalten, was jetzt in der Datei steht.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg wurde seit dem Öffnen von einem anderen Programm entfernt. Mit den hier angezeigten Einstellungen neu anlegen?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Nicht gespeichert: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die Datei auf dem Datenträger wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Die Einstellungen sind gespeichert, aber Vocora wurde weder neben diesem Programm noch in seiner Installation, in diesem Ordner oder im PATH gefunden und daher nicht gestartet.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Die Einstellungen sind gespeichert, aber Vocora konnte nicht gestartet werden: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Die Einstellungen enthalten nicht gespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Vor dem Schließen in config.cfg speichern?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg ist in %1 geschrieben, das „%2“ nicht unverändert aufnehmen kann. config.cfg stattdessen als UTF-8 speichern?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Paare importieren</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Getrennte Werte (Tabellenkalkulation)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Karteikarten (Vorderseite, Tab, Rückseite)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Vokabeldatei (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Sprachen:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>Die erste Zeile enthält Überschriften, keine Wörter</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lesen als:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Die Paare hinter den Paaren der Tabelle anfügen</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Alle Paare der Tabelle ersetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Die Datei wird gelesen…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Diese Datei kann nicht als Vokabeldatei gelesen werden: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Diese Datei hat nur eine Sprache: %1. Vocora bildet Paare aus den Wörtern zweier Sprachen, daher gibt es nichts zu importieren.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Diese Datei nennt keine Sprachen, daher gibt es nichts zu importieren.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Wählen Sie zwei verschiedene Sprachen.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 Paar wird importiert.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Felder durch %1 getrennt.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 Eintrag, dem eines der beiden Wörter fehlt, wird ausgelassen.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 Zeile ohne zwei Wörter wird ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n Paar wird importiert.</numerusform>
            <numerusform>%n Paare werden importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n Eintrag, dem eines der beiden Wörter fehlt, wird ausgelassen.</numerusform>
            <numerusform>%n Einträge, denen eines der beiden Wörter fehlt, werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n Zeile ohne zwei Wörter wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen ohne zwei Wörter werden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(kein Wort)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Dieses Wort hat kein Gegenstück in Liste B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Dieses Wort hat kein Gegenstück in Liste A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Wortdateien speichern unter</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Neue Wortdateien</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Beide Listen als neue Dateien speichern:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Zwei neue, leere Wortdateien anlegen, eine für jede Liste. Zeile n der ersten und Zeile n der zweiten bilden ein Paar.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Datei für Liste A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Datei für Liste B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Beide als UTF-8 speichern (sonst behält jede ihre Kodierung)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Ordner für die Wortdateien</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora-Wortlisten</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>ein Wort in einer der beiden Listen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Neue Wortdateien...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Speichern und &amp;Vocora starten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>Tabulatorgetrennt &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Paar &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten verschieben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>Wort ein&amp;fügen, Liste nach unten schieben</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Wort en&amp;tfernen, Liste nach oben schieben</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Nach Liste &amp;B sortieren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Nächstes suchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Nichts zu speichern: Beide Dateien enthalten bereits diese Wörter.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Beide Dateien wurden gespeichert.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Die Paare wurden nicht exportiert.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Paar hinzufügen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Die Wortlisten enthalten nicht gespeicherte Änderungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Ordner mit config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Wortdatei für Liste A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Wortdatei für Liste B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Paare importieren</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Wortpaare (*.csv *.tsv *.txt *.kvtml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Paare exportieren</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Tabulatorgetrennt (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora-Wortlisten</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 ist bereits vorhanden. Durch die hier angezeigten Wörter ersetzen?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 ist bereits vorhanden. „Neue Wortdateien“ legt neue Dateien an; wählen Sie andere Namen oder öffnen Sie die Datei mit Datei &gt; Wortdateien öffnen.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Die Wortdateien wurden nicht angelegt.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Jetzt in Ihrem eigenen Vocora-Ordner.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>In %1 gibt es keine config.cfg; ein dort gestartetes Vocora zeigt daher keine Wörter.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>config.cfg in %1 nennt keine Wortdateien.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>config.cfg in %1 nennt andere Wortdateien: %2 und %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Sollen %1 und %2 in config.cfg eingetragen werden, damit Vocora sie zeigt?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Soll eine neue config.cfg mit %1 und %2 angelegt werden, damit Vocora sie zeigt?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg wurde nicht geändert: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg wurde nicht geändert.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg nennt jetzt die Wortdateien.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 Paar exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n Paar exportiert.</numerusform>
            <numerusform>%n Paare exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;Wortdateien öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Speichern und starten</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Speichern und Vocora starten</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Paare &amp;entfernen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben verschieben</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Nach Liste &amp;A sortieren</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>&amp;Vorheriges suchen</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (Pfad zu lang)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (neue Datei)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
</TS>
