<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>egy másik felhasználóé, és olyan mappában van, ahol csak a tulajdonosuk cserélheti le a fájlokat, ezért a program nem cserélte le</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>hivatkozás, nem mentési jegyzet</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nem olvasható: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>nem normál fájl, így mentési jegyzet sem lehet</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>nagyobb, mint amekkora egy mentési jegyzet lehet</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nem írható</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>már létezik, ezért a program nem cserélte le</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>írásvédett, ezért a program nem cserélte le</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>nem cserélhető le</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>olyan fájlokat nevez meg, amelyeket mentés nem hozhatott létre, ezért a program semmit sem nevezett át</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>„%1” nem egy fájl neve a saját mappájában</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>„%1” nem „%2” előkészített fájlja</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1” nem normál fájl</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>nem ennek a programnak a mentési jegyzete</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>egy másik program módosította</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>nem menthető: a mellette lévő mentési jegyzet nem írható</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>egy másik program használja, ezért nem történt csere</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Ezeknek a fájloknak a mentése megszakadt, mert a mentést végző program leállt, és most sem sikerült befejezni:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Már befejeződött:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Egy mentés megszakadt, mert a mentést végző program leállt. A mentés most befejeződött, így ezek a fájlok annak a mentésnek a szavait tartalmazzák, egymással összhangban:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>a Vocora egy másik verziójával végzett mentés jegyzete, ezért az a mentés nem fejeződött be; a fájljai úgy maradtak, ahogy voltak</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>nem egyezik a saját ellenőrzőösszegével, ezért az általa jegyzett mentés nem fejeződött be; a fájljai úgy maradtak, ahogy voltak</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>egy olyan mentés jegyzete, amely talán még fut, és ez a mappa nem tudja zárolni a fájlokat, ezért érintetlen maradt; írója:</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>megváltozott egy megszakadt mentése óta, ezért az a mentés nem fejeződött be, és a fájl a mostani állapotában maradt; a mentés szavai ehhez a fájlhoz itt találhatók:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Egy mentés megszakadt, mert az azt végző program leállt, és egyik fájlja azóta megváltozott, ezért nem fejeződött be, és egyetlen fájl sem veszett el:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Ezek a fájlok változatlanok maradtak, mert a mentésük talán még fut:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Ezeknek a fájloknak olyan a nevük, mint egy mentés által hátrahagyott jegyzetnek, de ennek a programnak egyetlen mentése sem fejezhető be velük, ezért érintetlenek maradtak:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Ezeknek a fájloknak a mappája nem tudja zárolni őket (például egy hálózati mappa, amelynek zárolási szolgáltatása nem fut), ezért nem vehető észre, ha egy másik program szerkeszti őket, vagy ha egy mentés még fut. Itt a mentés közvetlenül a csere előtt ellenőrzi a fájlokat, és indításkor a program érintetlenül hagyja az esetleg még futó mentést.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nem történt mentés.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>A Vocora névjegye</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Kezdés</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Válasz</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Elrejti vagy megjeleníti az A listát</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Elrejti vagy megjeleníti a B listát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Helyes válaszok</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Hibás válaszok</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>helyes</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>hibás</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Újrakezdés</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>A Vocora névjegye</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Kikérdezés</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Szólisták</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Megjegyzés: az elérési út szóközzel kezdődik vagy végződik.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 sor.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n sor.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 sor, de a B szófájlban %1 van.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n sor, de a B szófájlban %1 van.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 sor, de az A szófájlban %1 van. A két fájl azonos sorszámú sorai alkotnak párokat, ezért mindkét fájlban ugyanannyi sornak kell lennie.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n sor, de az A szófájlban %1 van. A két fájl azonos sorszámú sorai alkotnak párokat, ezért mindkét fájlban ugyanannyi sornak kell lennie.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>WAV-hang, %1 mp.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Az elérési út hosszabb, mint amit a rendszer megenged, ezért egyetlen program sem tudja megnyitni.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>A fájl nem olvasható: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Ez egy mappa, nem fájl.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Ez nem normál fájl.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>A fájl nem olvasható.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>A WAV-hang nem tartalmaz mintákat.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Nincs fájl kiválasztva.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>A fájlban nincsenek sorok.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Nincs hang kiválasztva: a Vocora helyette sípol.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 A Vocora helyette sípol.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Nincs: a Vocora indításakor semmi sem nyílik meg.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>A Vocora indításakor ez a mappa nyílik meg.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>A Vocora indításakor megnyílik.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Ez egy program: a Vocora indításkor rákérdez, mielőtt futtatná.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>nem olvasható</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>nem hozható létre</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Nincs megadva szófájl.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>A(z) %1 mappa, nem szófájl.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nem történt mentés.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Ezek a bemutató szavai, a Vocorával együtt települtek; nem módosíthatók.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>A(z) %1 nem írható.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Nincs felhasználói mappa, amelyben létre lehetne hozni a saját Vocora-mappáját.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>A(z) %1 már nem létezik, ezért a fájljai nem másolhatók át a saját Vocora-mappájába.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Ezek a bemutató szavai, a Vocorával együtt települtek; itt nem módosíthatók.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>A(z) %1 nem írható, ezért a módosítások itt nem menthetők.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Átmásolja a szófájlokat és a hangokat a saját Vocora-mappájába (%1), és ott folytatja? A program az ott lévő fájljai közül egyet sem cserél le.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Létrehozza a saját Vocora-mappáját (%1) a szófájlok, a hangok és a config.cfg másolatával, és ott folytatja? Ezután a menüből indított Vocora ott indul el.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>A saját Vocora-mappája nem jött létre: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>A saját Vocora-mappáját nem sikerült létrehozni: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Nem WAV-hang: a formátumblokkja csonka.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Nem olyan WAV-hang, amelyet a Vocora be tud olvasni: túl sok blokkból áll.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>A fájl nem olvasható végig.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Nem WAV-hang: a minták a formátumuk előtt állnak.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Nem WAV-hang: nincs formátumblokkja.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Nem WAV-hang: nincsenek benne minták.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>%1 csatornás WAV-hang, amelyet a Vocora nem tud lejátszani.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>%1 Hz-es mintavételi frekvencia, amelyet egyetlen hangeszköz sem játszik le (%2–%3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Tömörített vagy szokatlan WAV-formátum, amelyet a Vocora nem tud lejátszani.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Nem WAV-hang.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Nem olyan WAV-hang, amelyet a Vocora be tud olvasni: a keretmérete nem illik a formátumához.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>A beolvasás megszakadt.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>A fájl saját entitásokat deklarál (&lt;!DOCTYPE ... [...]&gt;), amelyekre egy szókincsfájlnak soha nincs szüksége, ezért a Vocora nem olvassa be.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Egy címkének több mint %1 attribútuma van, többet, mint bármely szókincsfájlban, ezért a Vocora nem olvassa be a fájlt.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>A fájl kódolása %1; ilyen kódolású szókincsfájlt a Vocora nem olvas be.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Az elemek több mint %1 szint mélyen vannak egymásba ágyazva.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Egy szó több mint %1 karakter hosszú.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>%1. nyelv</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>A fájl több mint %1 MB szöveget tartalmaz.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>túl nagy a rendelkezésre álló memóriához</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Szó szerkesztése</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>Pár eltávolítása</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>Párok eltávolítása</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mozgatás felfelé</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mozgatás lefelé</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>Rendezés az A lista szerint</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>Rendezés a B lista szerint</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>Szó eltávolítása, a lista feljebb tolása</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>Szó beszúrása, a lista lejjebb tolása</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>nem létező fájl</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>A(z) %1 fájlt a megnyitása óta egy másik program módosította: most egy hivatkozás, amely ide mutat: %2. Lecseréli a(z) %2 fájlt az itt látható szavakra?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>A(z) %1 fájlt a megnyitása óta egy másik program módosította. Lecseréli az itt látható szavakra?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Újra megnyitja mindkét fájlt a jelenlegi állapotukban? Az itt a legutóbbi mentés óta módosított szavak elvesznének; ha nem, itt maradnak mentetlenül.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>A(z) %1 már meg van nyitva egy másik words.exe-ben.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>A(z) %1 és a(z) %2 már meg van nyitva egy másik words.exe-ben.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Itt is folytathatja: ez a words.exe minden mentés előtt ellenőrzi, hogy a beolvasás óta egyik fájl sem változott-e, és ha mégis, semmit sem ment, hanem felajánlja a fájlok újbóli beolvasását.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>A(z) %1 fájlt a megnyitása óta egy másik program módosította a lemezen.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>A(z) %1 fájlokat a megnyitásuk óta egy másik program módosította a lemezen.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Újra megnyitja mindkét fájlt a jelenlegi állapotukban?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Nincs elég memória %1 pár rendezéséhez; a párok megtartják a sorrendjüket.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 szó</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln szó</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>A listák nincsenek összhangban: a(z) %1 listában %2 van, a(z) %3 listában %4, így 1 sorban csak az egyik oldalon van szó. Ezt „!” jelöli. Írja be a hiányzó szót, törölje a sort, vagy ahol az egyik listából kimaradt egy sor, illetve fölösleges sor került bele, javítsa ki a %5 vagy a %6 billentyűkkel az első elcsúszott szónál.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>A listák nincsenek összhangban: a(z) %1 listában %2 van, a(z) %3 listában %4, így %n sorban csak az egyik oldalon van szó. Ezeket „!” jelöli. Írja be a hiányzó szavakat, törölje ezeket a sorokat, vagy ahol az egyik listából kimaradt egy sor, illetve fölösleges sor került bele, javítsa ki a %5 vagy a %6 billentyűkkel az első elcsúszott szónál.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>A(z) %1 mappában nincs két szófájlt megnevező config.cfg. Hozzon létre kettőt a Fájl &gt; Új szófájlok paranccsal, nyisson meg kettőt a Fájl &gt; Szófájlok megnyitása paranccsal, vagy importáljon párokat a Fájl &gt; Importálás paranccsal.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Mindkét lista ugyanaz a fájl (%1), ezért a módosítások nem menthetők.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: az elérési út hosszabb, mint amit a rendszer megenged, ezért a fájl sem nem olvasható, sem nem menthető.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>A(z) %1 létezik, de nem olvasható; a program nem cseréli le.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>A(z) %1 fájlt a megnyitása óta egy másik program módosította, így ha csak a(z) %2 fájlt mentené, a két fájl nem lenne összhangban. Nem történt mentés.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 sorban csak az egyik oldalon van szó, így a két fájl nem lesz összhangban. Menti mégis?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n sorban csak az egyik oldalon van szó, így a két fájl nem lesz összhangban. Menti mégis?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: az elérési út hosszabb, mint amit a rendszer megenged, ezért a fájl nem menthető. Nem történt mentés.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>A(z) %1 létezik, de nem olvasható, ezért a program nem cseréli le. Nem történt mentés.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>A(z) %1 kódolása %2, amely nem tudja változatlanul megőrizni a(z) „%3” szót. Inkább UTF-8 kódolással menti a(z) %1 fájlt?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Mindkét lista ugyanaz a fájl, így az egyik mentése a másikat is megváltoztatná. Nem történt mentés.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Nem történt mentés.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Nem történt mentés: az egyik fájlt nem sikerült lecserélni, miután a másikat a program már lecserélte, ezért azt visszaállította, és mindkét fájl a korábbi állapotában van.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Nem sikerült mindkét fájlt menteni.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>A(z) %1 nem olvasható.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>A(z) %1 túl nagy a rendelkezésre álló memóriához, ezért a program nem importálta.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>A(z) %1 és a(z) %2 túl nagy a rendelkezésre álló memóriához, ezért a program nem nyitotta meg őket. A megjelenített szavak változatlanok.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Először válasszon nyelvet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Helyes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Hibás</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Hibás. Tipp: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Mutatás</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Nincs kikérdezhető szópár. Ellenőrizze a config.cfg fájlban megadott szófájlokat.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Hibás – a helyes válasz: „%1”</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 helyes, azaz %3%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Nem jó, még SOKKAL többet kell gyakorolnia</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Nem jó, többet kell gyakorolnia</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Elfogadható, de érdemes többet gyakorolnia</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Jó.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Tökéletes!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 BOM-mal</translation>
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
        <translation>Az elérési út nem tartalmazhat sortörést.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Az elérési út nem végződhet kocsivissza karakterre: a Vocora elhagyná.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Az elérési út nem tartalmazhat NUL karaktert.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>A lista</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>B lista</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora, verzió: %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Szógyakorló</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora-teszt</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Bezárja a tesztablakot. A Shift+Tab a Kezdés gombra visz.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>A Shift+Tab a válaszmezőbe visz.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Ebben a mappában nincs config.cfg</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>A config.cfg nem nevez meg szófájlt</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nem olvasható: %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>A(z) %1 üres</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>A config.cfg egy indításkor megnyitandó programot nevez meg:

%1

A megnyitása futtatja, és egy program bármit megváltoztathat ezen a számítógépen. Futtatja?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora-gyakorlás</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Az itt kiválasztott szó a kérdés, a válasz a B listából való. Kattintással a válaszmezőbe jut; billentyűzettel három Tab-lenyomásnyira van.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Az itt kiválasztott szó a kérdés, a válasz az A listából való. Kattintással a válaszmezőbe jut; billentyűzettel két Tab-lenyomásnyira van.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Nincs kérdés. Válasszon egy szót az A vagy a B listában.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Kérdés: %1. Válasz a B listából.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Kérdés: %1. Válasz az A listából.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Helyes válaszok: %1. Hibás válaszok: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Nincs kérdés. A teszt a Kezdés gombbal indul.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora beállításai</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>A szófájl</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Szófájlok (*.txt);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Az A szófájl kiválasztása</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>B szófájl</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>A B szófájl kiválasztása</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Helyes válasz hangja</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV-hangok (*.wav);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>A helyes válasz hangjának kiválasztása</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Hibás válasz hangja</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>A hibás válasz hangjának kiválasztása</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Indítófájl</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Az indítófájl kiválasztása</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora beállításai[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Szófájlok</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Hangok</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>A Vocora indításakor</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Mentés és a Vocora indítása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Beállításfájl: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>nem kötelező</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>A config.cfg nem olvasható, ezért a program nem cseréli le.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Itt még nincs config.cfg: a mentés létrehozza.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>A módosítások még nincsenek mentve.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>A config.cfg már nem olvasható, ezért a program nem cserélte le.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>A config.cfg fájlt a megnyitása óta egy másik program módosította. Menti bele az itt módosított beállításokat? A többi beállítás a fájl jelenlegi tartalmát tartja meg.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>A config.cfg fájlt a megnyitása óta egy másik program eltávolította. Létrehozza újra az itt látható beállításokkal?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>A config.cfg nem olvasható, ezért a program nem cserélte le.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Nincs mentendő módosítás.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Mentve a saját Vocora-mappájába.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>A saját Vocora-mappájában már van config.cfg. Lecseréli ezekre a beállításokra?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>A(z) %1 mentése nem sikerült: %2. A lemezen lévő fájl nem változott.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Nincs mentve: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Mentve.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>A beállítások mentve, de a Vocora nem található sem e program mellett, sem a telepítési helyén, sem ebben a mappában, sem a PATH-ban, ezért nem indult el.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>A beállítások mentve, de a Vocorát nem sikerült elindítani: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>A beállításokban mentetlen módosítások vannak.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Menti őket a config.cfg fájlba bezárás előtt?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>A config.cfg kódolása %1, amely nem tudja változatlanul megőrizni ezt: „%2”. Inkább UTF-8 kódolással menti a config.cfg fájlt?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Párok importálása</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Elválasztott értékek (táblázat)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Tanulókártyák (előlap, tabulátor, hátlap)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Szókincsfájl (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>és</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Nyelvek:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>Az első sor fejléceket tartalmaz, nem szavakat</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fájl:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Beolvasás mint:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>A párok hozzáadása a táblázat párjai után</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>A táblázat összes párjának cseréje</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>A fájl beolvasása…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Ez a fájl nem olvasható be szókincsfájlként: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Ebben a fájlban csak egy nyelv van: %1. A Vocora két nyelv szavaiból alkot párokat, így nincs mit importálni.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Ez a fájl nem nevez meg nyelveket, így nincs mit importálni.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Válasszon két különböző nyelvet.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 importálandó pár.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n importálandó pár.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Mezőelválasztó: %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>pontosvessző</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>vessző</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 bejegyzés, amelyből hiányzik valamelyik szó, kimarad.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n bejegyzés, amelyből hiányzik valamelyik szó, kimarad.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 sor, amelyben nincs két szó, kimarad.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n sor, amelyben nincs két szó, kimarad.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(nincs szó)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Ennek a szónak nincs párja a B listában.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Ennek a szónak nincs párja az A listában.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Szófájlok mentése másként</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Új szófájlok</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Mindkét lista mentése új fájlként:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Két új, üres szófájl létrehozása, listánként egy. Az első fájl n. sora és a második fájl n. sora alkot egy párt.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiválasztás…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Mappa:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Az A lista fájlja:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>A B lista fájlja:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Mindkettő mentése UTF-8 kódolással (különben mindegyik megtartja a saját kódolását)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>A szófájlok mappája</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora szószerkesztő</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Keresés:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>szó bármelyik listában</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Ma&amp;ppa megnyitása...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Szófájlok meg&amp;nyitása...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>Ú&amp;j szófájlok...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés &amp;másként...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Mentés és a &amp;Vocora indítása</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Mentés és indítás</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Mentés és a Vocora indítása</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importálás...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Exportálás tabulátorral tagolt szövegként...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Mégis</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Pár &amp;hozzáadása</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Párok el&amp;távolítása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Mozgatás &amp;felfelé</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mozgatás &amp;lefelé</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>Szó beszú&amp;rása, a lista lejjebb tolása</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Szó &amp;eltávolítása, a lista feljebb tolása</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Rendezés az &amp;A lista szerint</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Rendezés a &amp;B lista szerint</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Keresés...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>K&amp;övetkező keresése</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Elő&amp;ző keresése</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Fő eszköztár</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Nincs mit menteni: mindkét fájl már ezeket a szavakat tartalmazza.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Mindkét fájl mentve.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>A Vocorát nem sikerült elindítani.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importálása</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>A párok exportálása nem sikerült.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 pár exportálva.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n pár exportálva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Pár hozzáadása</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nem található</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>A szólisták mentetlen módosításokat tartalmaznak. Menti őket?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>A config.cfg mappája</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Az A lista szófájlja</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>A B lista szófájlja</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Párok importálása</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Szópárok (*.csv *.tsv *.txt *.kvtml);;Minden fájl (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Párok exportálása</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Tabulátorral tagolt (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 pár</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n pár</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] – Vocora szószerkesztő</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>A(z) %1 már létezik. Lecseréli az itt látható szavakra?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> és </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>A(z) %1 már létezik. Az Új szófájlok parancs új fájlokat hoz létre; válasszon más neveket, vagy nyissa meg a fájlt a Fájl &gt; Szófájlok megnyitása paranccsal.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>A szófájlok nem jöttek létre.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Most már a saját Vocora-mappájában dolgozik.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>A(z) %1 mappában nincs config.cfg, így az ott indított Vocora nem jelenít meg szavakat.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>A(z) %1 mappa config.cfg fájlja nem nevez meg szófájlokat.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>A(z) %1 mappa config.cfg fájlja más szófájlokat nevez meg: %2 és %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Beírja a config.cfg fájlba a(z) %1 és a(z) %2 fájlt, hogy a Vocora megjelenítse őket?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Létrehoz egy új config.cfg fájlt a(z) %1 és a(z) %2 fájllal, hogy a Vocora megjelenítse őket?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>A config.cfg nem változott: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>A config.cfg nem változott.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>A config.cfg most már ezeket a szófájlokat nevezi meg.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (túl hosszú elérési út)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nem olvasható)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (új fájl)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Visszavonás %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Mégis %1</translation>
    </message>
</context>
</TS>
