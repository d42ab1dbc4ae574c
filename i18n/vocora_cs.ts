<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>patří jinému uživateli a je ve složce, kde smějí soubory nahrazovat jen jejich vlastníci, proto nebyl nahrazen</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>je odkaz, ne záznam o ukládání</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nelze přečíst: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>není běžný soubor, tedy ani záznam o ukládání</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>je větší, než může být záznam o ukládání</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nelze zapsat</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>už existuje, proto nebyl nahrazen</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>je chráněn proti zápisu, proto nebyl nahrazen</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>nelze nahradit</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>uvádí soubory, které ukládání nemohlo vytvořit, proto nebylo nic přejmenováno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>„%1“ není název souboru v jeho složce</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>„%1“ není připravený soubor pro „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ není běžný soubor</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>není záznam o ukládání z tohoto programu</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>byl změněn jiným programem</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>nelze uložit: vedle něj nelze zapsat záznam o ukládání</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>používá ho jiný program, proto nebyl nahrazen</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Ukládání těchto souborů přerušilo ukončení programu, který ho prováděl, a nyní je nebylo možné dokončit:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Již dokončeno:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Ukládání přerušilo ukončení programu, který ho prováděl. Nyní bylo dokončeno, takže tyto soubory obsahují slova z tohoto ukládání a navzájem si odpovídají:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>je záznam ukládání jiné verze programu Vocora, proto toto ukládání nebylo dokončeno; jeho soubory zůstaly tak, jak byly</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>neodpovídá svému vlastnímu kontrolnímu součtu, proto ukládání, které zaznamenává, nebylo dokončeno; jeho soubory zůstaly tak, jak byly</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>je záznam ukládání, které možná stále probíhá, a tato složka neumí zamykat soubory, proto byl ponechán beze změny; zapsal ho</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>se změnil po přerušeném ukládání, proto toto ukládání nebylo dokončeno a soubor je takový, jaký je nyní; slova, která pro něj toto ukládání mělo, jsou uložena v</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Ukládání bylo přerušeno ukončením programu, který ho prováděl, a jeden z jeho souborů se mezitím změnil, proto nebylo dokončeno a žádný soubor nebyl ztracen:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Tyto soubory zůstaly beze změny, protože jejich ukládání možná stále probíhá:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Tyto soubory mají název záznamu, který po sobě nechává ukládání, ale žádné ukládání tohoto programu jimi nelze dokončit, proto zůstaly beze změny:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Složka těchto souborů je neumí zamknout (například síťová složka, jejíž služba zámků neběží), proto nelze poznat, že je upravuje jiný program nebo že ukládání stále probíhá. Ukládání zde soubory zkontroluje těsně předtím, než je nahradí, a při spuštění se ukládání, které možná stále probíhá, ponechá beze změny.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nic nebylo uloženo.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>O aplikaci Vocora</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Vaše odpověď</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Začít!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Vaše odpověď</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Skryje nebo zobrazí seznam A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Skryje nebo zobrazí seznam B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Správné odpovědi</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Špatné odpovědi</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>správně</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>špatně</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Od začátku</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>O aplikaci Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Otestovat se</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Seznamy slov</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Upozornění: cesta začíná nebo končí mezerou.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 řádek.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n řádek.</numerusform>
            <numerusform>%n řádky.</numerusform>
            <numerusform>%n řádků.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 řádek, ale soubor slov B má %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n řádek, ale soubor slov B má %1.</numerusform>
            <numerusform>%n řádky, ale soubor slov B má %1.</numerusform>
            <numerusform>%n řádků, ale soubor slov B má %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 řádek, ale soubor slov A má %1. Páry tvoří řádky se stejným pořadím, proto oba soubory potřebují stejný počet řádků.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n řádek, ale soubor slov A má %1. Páry tvoří řádky se stejným pořadím, proto oba soubory potřebují stejný počet řádků.</numerusform>
            <numerusform>%n řádky, ale soubor slov A má %1. Páry tvoří řádky se stejným pořadím, proto oba soubory potřebují stejný počet řádků.</numerusform>
            <numerusform>%n řádků, ale soubor slov A má %1. Páry tvoří řádky se stejným pořadím, proto oba soubory potřebují stejný počet řádků.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Zvuk WAV, %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Cesta je delší, než systém dovoluje, proto ji žádný program neotevře.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Soubor nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Toto je složka, ne soubor.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Toto není běžný soubor.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Zvuk WAV neobsahuje žádné vzorky.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Není vybrán žádný soubor.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Soubor neobsahuje žádné řádky.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Není vybrán žádný zvuk: Vocora místo něj pípne.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora místo něj pípne.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Žádný: při spuštění programu Vocora se nic neotevře.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Při spuštění programu Vocora se otevře tato složka.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Otevře se při spuštění programu Vocora.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Toto je program: program Vocora se před jeho spuštěním zeptá.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>nelze vytvořit</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Není uveden žádný soubor slov.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 je složka, ne soubor slov.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Toto jsou slova ukázky nainstalovaná s programem Vocora; nelze je měnit.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Do %1 nelze zapisovat.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Neexistuje domovská složka, ve které by šlo vytvořit vaši vlastní složku Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 už neexistuje, proto odtud nelze zkopírovat soubory do vaší vlastní složky Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Toto jsou slova ukázky nainstalovaná s programem Vocora; zde je nelze měnit.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Do %1 nelze zapisovat, proto zde změny nelze uložit.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Zkopírovat soubory slov a zvuky do vaší vlastní složky Vocora (%1) a pokračovat tam? Nic z toho, co tam už máte, nebude nahrazeno.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Vytvořit vaši vlastní složku Vocora (%1) s kopií souborů slov, zvuků a config.cfg a pokračovat tam? Program Vocora se pak bude z nabídky spouštět tam.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Vaše vlastní složka Vocora nebyla vytvořena: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Vaši vlastní složku Vocora nebylo možné vytvořit: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Nejde o zvuk WAV: blok formátu je zkrácený.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Nejde o zvuk WAV, který Vocora umí přečíst: příliš mnoho bloků.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Soubor nelze přečíst až do konce.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Nejde o zvuk WAV: vzorky jsou před svým formátem.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Nejde o zvuk WAV: chybí blok formátu.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Nejde o zvuk WAV: neobsahuje žádné vzorky.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Zvuk WAV s počtem kanálů %1, který Vocora neumí přehrát.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Vzorkovací frekvence %1 Hz, kterou žádné zvukové zařízení nepřehraje (%2 až %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Komprimovaný nebo neobvyklý formát WAV, který Vocora neumí přehrát.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Nejde o zvuk WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Nejde o zvuk WAV, který Vocora umí přečíst: velikost rámce neodpovídá formátu.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Načítání bylo přerušeno.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Soubor deklaruje vlastní entity (&lt;!DOCTYPE ... [...]&gt;), které soubor slovní zásoby nikdy nepotřebuje, proto nebude načten.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Značka má víc než %1 atributů, víc než kterýkoli soubor slovní zásoby, proto soubor nebude načten.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Soubor je v kódování %1, ve kterém Vocora soubory slovní zásoby nečte.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Prvky jsou vnořeny hlouběji než do úrovně %1.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Slovo je delší než %1 znaků.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Jazyk %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Soubor obsahuje víc než %1 MB textu.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>je na zbývající paměť příliš velký</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Úprava slova</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>Odebrání páru</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>Odebrání párů</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posun nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posun dolů</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>Seřazení podle seznamu A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>Seřazení podle seznamu B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>Odebrání slova a posun seznamu nahoru</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>Vložení slova a posun seznamu dolů</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>neexistující soubor</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 byl od otevření změněn jiným programem: nyní je to odkaz na %2. Nahradit %2 zde zobrazenými slovy?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 byl od otevření změněn jiným programem. Nahradit ho zde zobrazenými slovy?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Znovu otevřít oba soubory v jejich nynější podobě? Slova změněná zde od posledního uložení by se ztratila; jinak tu zůstanou neuložená.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 je už otevřen v jiném words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 a %2 jsou už otevřeny v jiném words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Můžete pokračovat zde: tento words.exe před každým uložením ověří, že se od načtení nezměnil žádný ze souborů, a pokud ano, nic neuloží a nabídne jejich nové načtení.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 byl od otevření změněn na disku jiným programem.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 byly od otevření změněny na disku jiným programem.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Znovu otevřít oba soubory v jejich nynější podobě?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Na seřazení párů (%1) nezbývá dost paměti; zůstanou v původním pořadí.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 slovo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln slovo</numerusform>
            <numerusform>%Ln slova</numerusform>
            <numerusform>%Ln slov</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Seznamy si neodpovídají: %1 má %2 a %3 má %4, takže 1 řádek má slovo jen na jedné straně. Je označen „!“. Doplňte chybějící slovo, odeberte tento řádek, nebo tam, kde v jednom seznamu řádek chybí či přebývá, to opravte klávesami %5 nebo %6 na prvním posunutém slově.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Seznamy si neodpovídají: %1 má %2 a %3 má %4, takže %n řádek má slovo jen na jedné straně. Je označen „!“. Doplňte chybějící slovo, odeberte tento řádek, nebo tam, kde v jednom seznamu řádek chybí či přebývá, to opravte klávesami %5 nebo %6 na prvním posunutém slově.</numerusform>
            <numerusform>Seznamy si neodpovídají: %1 má %2 a %3 má %4, takže %n řádky mají slovo jen na jedné straně. Jsou označeny „!“. Doplňte chybějící slova, odeberte tyto řádky, nebo tam, kde v jednom seznamu řádek chybí či přebývá, to opravte klávesami %5 nebo %6 na prvním posunutém slově.</numerusform>
            <numerusform>Seznamy si neodpovídají: %1 má %2 a %3 má %4, takže %n řádků má slovo jen na jedné straně. Jsou označeny „!“. Doplňte chybějící slova, odeberte tyto řádky, nebo tam, kde v jednom seznamu řádek chybí či přebývá, to opravte klávesami %5 nebo %6 na prvním posunutém slově.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>V %1 není config.cfg, který by uváděl dva soubory slov. Vytvořte dva pomocí Soubor &gt; Nové soubory slov, otevřete dva pomocí Soubor &gt; Otevřít soubory slov nebo importujte páry pomocí Soubor &gt; Importovat.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Oba seznamy jsou souborem %1, proto změny nelze uložit.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: cesta je delší, než systém dovoluje, proto soubor nelze přečíst ani uložit.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 existuje, ale nelze ho přečíst; nebude nahrazen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 byl od otevření změněn jiným programem, takže kdyby se uložil jen %2, oba soubory by si přestaly odpovídat. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 řádek má slovo jen na jedné straně, takže si oba soubory nebudou odpovídat. Přesto uložit?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n řádek má slovo jen na jedné straně, takže si oba soubory nebudou odpovídat. Přesto uložit?</numerusform>
            <numerusform>%n řádky mají slovo jen na jedné straně, takže si oba soubory nebudou odpovídat. Přesto uložit?</numerusform>
            <numerusform>%n řádků má slovo jen na jedné straně, takže si oba soubory nebudou odpovídat. Přesto uložit?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: cesta je delší, než systém dovoluje, proto soubor nelze uložit. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 existuje, ale nelze ho přečíst, proto nebude nahrazen. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 je v kódování %2, které nedokáže uchovat slovo „%3“ beze změny. Uložit místo toho %1 v UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Oba seznamy jsou týž soubor, takže uložení jednoho by změnilo druhý. Nic nebylo uloženo.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Nic nebylo uloženo.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Nic nebylo uloženo: jeden soubor nešlo nahradit poté, co už byl nahrazen druhý, proto byl ten druhý vrácen zpět a oba soubory jsou jako předtím.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Nebyly uloženy oba soubory.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 nelze přečíst.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 je na zbývající paměť příliš velký, proto nebyl importován.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 a %2 jsou na zbývající paměť příliš velké, proto nebyly otevřeny. Zobrazená slova zůstávají beze změny.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Nejprve vyberte jazyk</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Špatně. Nápověda: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Nejsou k dispozici žádné páry slov k testování. Zkontrolujte soubory slov v config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Špatně – správně je „%1“</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 správně, to je %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Nic moc, musíte cvičit MNOHEM víc</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Nic moc, musíte víc cvičit</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Ucházející, ale měli byste víc cvičit</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Dobře.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Výborně!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 s BOM</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 little endian</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 big endian</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>Cesta nesmí obsahovat zalomení řádku.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Cesta nesmí končit znakem návratu vozíku: program Vocora by ho vynechal.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Cesta nesmí obsahovat znak NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Seznam A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Seznam B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora verze %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Trenér slovíček</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Test Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Zavře okno testu. Klávesy Shift+Tab vás přesunou na tlačítko Začít!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Klávesy Shift+Tab vás přesunou do pole pro odpověď.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>V této složce není config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg neuvádí žádný soubor slov</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 je prázdný</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>Soubor config.cfg uvádí program, který se má otevřít při spuštění:

%1

Otevřením se program spustí a program může na tomto počítači změnit cokoli. Spustit ho?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Procvičování Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Slovo vybrané zde je otázka, odpověď je ze seznamu B. Kliknutím se přesunete do pole pro odpověď; z klávesnice je to o tři stisknutí klávesy Tab dál.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Slovo vybrané zde je otázka, odpověď je ze seznamu A. Kliknutím se přesunete do pole pro odpověď; z klávesnice je to o dvě stisknutí klávesy Tab dál.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Žádná otázka. Vyberte slovo v seznamu A nebo B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Otázka: %1. Odpověď ze seznamu B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Otázka: %1. Odpověď ze seznamu A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Správné odpovědi: %1. Špatné odpovědi: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 z %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Žádná otázka. Test zahájíte tlačítkem Začít!</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Nastavení programu Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Soubor slov A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Soubory slov (*.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Vybrat soubor slov A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Soubor slov B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Vybrat soubor slov B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Zvuk správné odpovědi</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Zvuky WAV (*.wav);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Vybrat zvuk správné odpovědi</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Zvuk špatné odpovědi</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Vybrat zvuk špatné odpovědi</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Soubor k otevření</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Vybrat soubor, který se otevře při spuštění</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Nastavení programu Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Soubory slov</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Zvuky</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Při spuštění programu Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Uložit a spustit program Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Soubor nastavení: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>nepovinné</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg nelze přečíst, proto nebude nahrazen.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Zde zatím není config.cfg: uložením se vytvoří.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Změny zatím nejsou uloženy.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg už nelze přečíst, proto nebyl nahrazen.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg byl od otevření změněn jiným programem. Uložit do něj nastavení změněná zde? Ostatní nastavení zůstanou tak, jak jsou teď v souboru.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg byl od otevření odstraněn jiným programem. Vytvořit ho znovu se zde zobrazeným nastavením?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg nelze přečíst, proto nebyl nahrazen.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Žádné změny k uložení.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Uloženo ve vaší vlastní složce Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Vaše vlastní složka Vocora má svůj vlastní config.cfg. Nahradit ho tímto nastavením?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 se nepodařilo uložit: %2. Soubor na disku nebyl změněn.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Neuloženo: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Uloženo.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Nastavení je uloženo, ale program Vocora nebyl nalezen vedle tohoto programu, v jeho instalaci, v této složce ani v PATH, proto nebyl spuštěn.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Nastavení je uloženo, ale program Vocora se nepodařilo spustit: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Nastavení obsahuje neuložené změny.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Uložit je před zavřením do config.cfg?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg je v kódování %1, které nedokáže uchovat „%2“ beze změny. Uložit místo toho config.cfg v UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importovat páry</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Hodnoty s oddělovači (tabulka)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Kartičky (líc, tabulátor, rub)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Soubor slovní zásoby (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Jazyky:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>První řádek obsahuje záhlaví, ne slova</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Číst jako:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Přidat páry za páry v tabulce</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Nahradit všechny páry v tabulce</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Čtení souboru…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Tento soubor nelze přečíst jako soubor slovní zásoby: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Tento soubor má jen jeden jazyk: %1. Vocora skládá do párů slova dvou jazyků, takže není co importovat.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Tento soubor neuvádí žádné jazyky, takže není co importovat.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Vyberte dva různé jazyky.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 pár k importu.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n pár k importu.</numerusform>
            <numerusform>%n páry k importu.</numerusform>
            <numerusform>%n párů k importu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Pole oddělená znakem %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>středník</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>čárka</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 záznam bez obou slov bude vynechán.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n záznam bez obou slov bude vynechán.</numerusform>
            <numerusform>%n záznamy bez obou slov budou vynechány.</numerusform>
            <numerusform>%n záznamů bez obou slov bude vynecháno.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 řádek bez dvou slov bude vynechán.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n řádek bez dvou slov bude vynechán.</numerusform>
            <numerusform>%n řádky bez dvou slov budou vynechány.</numerusform>
            <numerusform>%n řádků bez dvou slov bude vynecháno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(bez slova)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Toto slovo nemá protějšek v seznamu B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Toto slovo nemá protějšek v seznamu A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Uložit soubory slov jako</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nové soubory slov</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Uložit oba seznamy jako nové soubory:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Vytvořit dva nové prázdné soubory slov, jeden pro každý seznam. Řádek n prvního a řádek n druhého tvoří pár.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Složka:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Soubor seznamu A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Soubor seznamu B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Uložit oba v UTF-8 (jinak si každý ponechá své kódování)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Složka pro soubory slov</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Editor slov Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Hledat:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>slovo v kterémkoli seznamu</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Otevřít &amp;složku...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;Otevřít soubory slov...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nové soubory slov...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit &amp;jako...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Uložit a spustit program &amp;Vocora</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Uložit a spustit</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Uložit a spustit program Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Exportovat jako text oddělený tabulátory...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>&amp;Přidat pár</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Odebrat páry</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Posunout nahor&amp;u</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Posunout &amp;dolů</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Vložit slovo, posunout seznam dolů</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Odebrat &amp;slovo, posunout seznam nahoru</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Seřadit podle seznamu &amp;A</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Seřadit podle seznamu &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Hledat...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Hledat da&amp;lší</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Hledat př&amp;edchozí</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hlavní panel nástrojů</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Není co uložit: oba soubory už tato slova obsahují.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Oba soubory byly uloženy.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Program Vocora se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Páry nebyly exportovány.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>Exportován 1 pár.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>Exportován %n pár.</numerusform>
            <numerusform>Exportovány %n páry.</numerusform>
            <numerusform>Exportováno %n párů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Přidat pár</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Seznamy slov obsahují neuložené změny. Uložit je?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Složka s config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Soubor slov seznamu A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Soubor slov seznamu B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importovat páry</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Páry slov (*.csv *.tsv *.txt *.kvtml);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Exportovat páry</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Text oddělený tabulátory (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 pár</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n pár</numerusform>
            <numerusform>%n páry</numerusform>
            <numerusform>%n párů</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] – Editor slov Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 už existuje. Nahradit ho zde zobrazenými slovy?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 už existuje. Příkaz Nové soubory slov vytváří nové soubory; zvolte jiné názvy, nebo soubor otevřete pomocí Soubor &gt; Otevřít soubory slov.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Soubory slov nebyly vytvořeny.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Nyní pracujete ve vaší vlastní složce Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>V %1 není config.cfg, takže program Vocora spuštěný odtud nezobrazí žádná slova.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>config.cfg v %1 neuvádí žádné soubory slov.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>config.cfg v %1 uvádí jiné soubory slov: %2 a %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Zapsat %1 a %2 do config.cfg, aby je program Vocora zobrazil?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vytvořit nový config.cfg s %1 a %2, aby je program Vocora zobrazil?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg nebyl změněn: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg nebyl změněn.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg nyní uvádí tyto soubory slov.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (příliš dlouhá cesta)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nelze přečíst)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (nový soubor)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Zpět %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Z&amp;novu %1</translation>
    </message>
</context>
</TS>
