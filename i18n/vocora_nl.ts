<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>is een koppeling, geen notitie van het opslaan</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>is geen gewoon bestand en dus geen notitie van het opslaan</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>is groter dan een notitie van het opslaan kan zijn</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>is geen notitie van het opslaan door dit programma</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Het opslaan van deze bestanden is afgebroken doordat het programma dat ze opsloeg stopte, en kon nu niet worden voltooid:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Al voltooid:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Het opslaan is afgebroken doordat het programma dat opsloeg stopte. Het is nu voltooid, dus deze bestanden bevatten de woorden die toen werden opgeslagen en lopen gelijk met elkaar:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>is van een andere gebruiker, in een map waar alleen eigenaars bestanden mogen vervangen, en is daarom niet vervangen</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>is door een ander programma gewijzigd</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>kan niet worden opgeslagen: de notitie van het opslaan ernaast kan niet worden geschreven</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kan niet worden geschreven</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>noemt bestanden die het opslaan niet kan hebben gemaakt, dus er is niets hernoemd</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>‘%1’ is niet de naam van een bestand in dezelfde map</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>‘%1’ is geen tijdelijk bestand voor ‘%2’</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>‘%1’ is geen gewoon bestand</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>kan niet worden vervangen</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>bestaat al en is daarom niet vervangen</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>is schrijfbeveiligd en is daarom niet vervangen</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>is in gebruik door een ander programma en is daarom niet vervangen</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>is de notitie van het opslaan door een andere versie van Vocora, dus dat opslaan is niet voltooid; de bestanden ervan zijn zoals ze werden achtergelaten</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>komt niet overeen met de eigen controlesom, dus het opslaan dat ze noteert is niet voltooid; de bestanden ervan zijn zoals ze werden achtergelaten</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>is de notitie van het opslaan dat misschien nog bezig is, omdat deze map geen bestanden kan vergrendelen, dus is ze met rust gelaten; ze is geschreven door</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>is gewijzigd nadat het opslaan ervan werd afgebroken, dus dat opslaan is niet voltooid en het bestand is zoals het nu is; de woorden die dat opslaan ervoor had, staan in</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Het opslaan is afgebroken doordat het programma dat opsloeg stopte, en een van de bestanden is sindsdien gewijzigd, dus het opslaan is niet voltooid en geen bestand is verloren:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Deze bestanden zijn gelaten zoals ze zijn, omdat het opslaan ervan misschien nog bezig is:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Deze bestanden hebben de naam van een notitie die het opslaan achterlaat, maar geen opslaan door dit programma kan ermee worden voltooid, dus zijn ze met rust gelaten:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>De map van deze bestanden kan ze niet vergrendelen (bijvoorbeeld een netwerkmap waarvan de vergrendelingsdienst niet draait), dus een ander programma dat ze bewerkt, of het opslaan dat nog bezig is, kan niet worden opgemerkt. Het opslaan hier controleert de bestanden vlak voordat het ze vervangt, en een start laat het opslaan dat misschien nog bezig is met rust.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Er is niets opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Over Vocora</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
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
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jouw antwoord</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Dekt lijst A af of toont die weer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Afdekken</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Dekt lijst B af of toont die weer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Goede antwoorden</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Foute antwoorden</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Over Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Jezelf testen</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Woordenlijsten</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>goed</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>fout</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Let op: het pad begint of eindigt met een spatie.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 regel.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n regel.</numerusform>
            <numerusform>%n regels.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>WAV-geluid van %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Het pad is langer dan het systeem toestaat, dus geen enkel programma kan het openen.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Bestand bestaat niet.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Bestand kan niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Het WAV-geluid bevat geen samples.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Geen bestand gekozen.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Het bestand bevat geen regels.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Geen geluid gekozen: Vocora piept in plaats daarvan.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora piept in plaats daarvan.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Geen: er wordt niets geopend als Vocora start.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>De map wordt geopend als Vocora start.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Wordt geopend als Vocora start.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 regel, maar woordbestand B heeft er %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n regel, maar woordbestand B heeft er %1.</numerusform>
            <numerusform>%n regels, maar woordbestand B heeft er %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 regel, maar woordbestand A heeft er %1. Regels met hetzelfde nummer vormen een paar, dus beide bestanden moeten evenveel regels hebben.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n regel, maar woordbestand A heeft er %1. Regels met hetzelfde nummer vormen een paar, dus beide bestanden moeten evenveel regels hebben.</numerusform>
            <numerusform>%n regels, maar woordbestand A heeft er %1. Regels met hetzelfde nummer vormen een paar, dus beide bestanden moeten evenveel regels hebben.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Dit is een programma: Vocora vraagt eerst toestemming voordat het dit bij het starten uitvoert.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Dit zijn de woorden van de demo, geïnstalleerd met Vocora; ze kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Er kan niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Er is geen persoonlijke map om je eigen Vocora-map in te maken.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 bestaat niet meer, dus de bestanden ervan kunnen niet naar je eigen Vocora-map worden gekopieerd.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Dit zijn de woorden van de demo, geïnstalleerd met Vocora; ze kunnen hier niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Er kan niet naar %1 worden geschreven, dus de wijzigingen kunnen hier niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>De woordbestanden en geluiden naar je eigen Vocora-map, %1, kopiëren en daar verdergaan? Niets van jou wordt daar vervangen.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Je eigen Vocora-map, %1, maken met een kopie van de woordbestanden, de geluiden en config.cfg, en daar verdergaan? Vocora start vanaf dan vanuit het menu in die map.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Je eigen Vocora-map is niet gemaakt: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Je eigen Vocora-map kon niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 is een map, geen woordbestand.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Er is geen woordbestand opgegeven.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Geen WAV-geluid.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Geen WAV-geluid dat Vocora kan lezen: te veel blokken.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Het bestand kan niet tot het einde worden gelezen.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Geen WAV-geluid: het formaatblok is afgekapt.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Geen WAV-geluid: de samples staan vóór hun formaat.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Geen WAV-geluid: er is geen formaatblok.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Geen WAV-geluid: er zijn geen samples.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Een WAV-geluid met %1 kanalen, dat Vocora niet kan afspelen.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Een samplefrequentie van %1 Hz, die geen enkel geluidsapparaat afspeelt (%2 tot %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Een gecomprimeerd of ongebruikelijk WAV-formaat, dat Vocora niet kan afspelen.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Geen WAV-geluid dat Vocora kan lezen: de framegrootte past niet bij het formaat.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Het lezen is afgebroken.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Het bestand declareert eigen entiteiten (&lt;!DOCTYPE ... [...]&gt;), die een woordenschatbestand nooit nodig heeft, en wordt daarom niet gelezen.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Een tag heeft meer dan %1 attributen, meer dan enig woordenschatbestand heeft, dus het bestand wordt niet gelezen.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Het bestand is geschreven in de codering %1, waarin Vocora geen woordenschatbestanden leest.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementen zijn meer dan %1 niveaus diep genest.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Een woord is langer dan %1 tekens.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Taal %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Het bestand bevat meer dan %1 MB tekst.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>het is te groot voor het resterende geheugen</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>Woord bewerken</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>Paar verwijderen</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>Paren verwijderen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>Sorteren op lijst A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>Sorteren op lijst B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>Woord verwijderen, lijst omhoog schuiven</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>Woord invoegen, lijst omlaag schuiven</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>een bestand dat niet bestaat</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 is sinds het openen door een ander programma gewijzigd: het is nu een koppeling naar %2. Wil je %2 vervangen door de woorden die hier worden getoond?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 is sinds het openen door een ander programma gewijzigd. Vervangen door de woorden die hier worden getoond?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Beide bestanden opnieuw openen zoals ze nu zijn? De woorden die hier sinds het laatste opslaan zijn gewijzigd, gaan dan verloren; anders blijven ze hier staan, niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 is al geopend in een ander exemplaar van words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 en %2 zijn al geopend in een ander exemplaar van words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Je kunt hier verdergaan: bij elke keer opslaan controleert dit exemplaar eerst of geen van beide bestanden is gewijzigd sinds het ze heeft gelezen, en als dat wel zo is, slaat het niets op en biedt het aan ze opnieuw te lezen.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 is sinds het openen op schijf door een ander programma gewijzigd.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 zijn sinds het openen op schijf door een ander programma gewijzigd.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Beide bestanden opnieuw openen zoals ze nu zijn?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Er is niet genoeg geheugen over om %1 paren te sorteren; ze behouden hun volgorde.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 woord</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln woord</numerusform>
            <numerusform>%Ln woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>De lijsten lopen niet gelijk: %1 heeft %2 en %3 heeft %4, dus 1 rij heeft maar aan één kant een woord. Die is gemarkeerd met ‘!’. Typ het ontbrekende woord, verwijder de rij, of herstel het met %5 of %6 op het eerste verschoven woord als een lijst een regel is kwijtgeraakt of erbij heeft gekregen.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>De lijsten lopen niet gelijk: %1 heeft %2 en %3 heeft %4, dus %n rij heeft maar aan één kant een woord. Die is gemarkeerd met ‘!’. Typ het ontbrekende woord, verwijder die rij, of herstel het met %5 of %6 op het eerste verschoven woord als een lijst een regel is kwijtgeraakt of erbij heeft gekregen.</numerusform>
            <numerusform>De lijsten lopen niet gelijk: %1 heeft %2 en %3 heeft %4, dus %n rijen hebben maar aan één kant een woord. Die zijn gemarkeerd met ‘!’. Typ de ontbrekende woorden, verwijder die rijen, of herstel het met %5 of %6 op het eerste verschoven woord als een lijst een regel is kwijtgeraakt of erbij heeft gekregen.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>In %1 staat geen config.cfg die twee woordbestanden noemt. Maak er twee met Bestand &gt; Nieuwe woordbestanden, open er twee met Bestand &gt; Woordbestanden openen, of importeer paren met Bestand &gt; Importeren.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Beide lijsten zijn het bestand %1, dus wijzigingen kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: het pad is langer dan het systeem toestaat, dus het bestand kan niet worden gelezen of opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 bestaat, maar kan niet worden gelezen; het wordt niet vervangen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 is sinds het openen door een ander programma gewijzigd, dus als alleen %2 wordt opgeslagen, lopen de twee bestanden niet meer gelijk. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 rij heeft maar aan één kant een woord, dus de twee bestanden lopen dan niet gelijk. Toch opslaan?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n rij heeft maar aan één kant een woord, dus de twee bestanden lopen dan niet gelijk. Toch opslaan?</numerusform>
            <numerusform>%n rijen hebben maar aan één kant een woord, dus de twee bestanden lopen dan niet gelijk. Toch opslaan?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: het pad is langer dan het systeem toestaat, dus het kan niet worden opgeslagen. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 bestaat, maar kan niet worden gelezen en wordt daarom niet vervangen. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 is geschreven in %2, dat het woord ‘%3’ niet ongewijzigd kan bewaren. %1 in plaats daarvan als UTF-8 opslaan?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Beide lijsten zijn hetzelfde bestand, dus het opslaan van de ene zou de andere wijzigen. Er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Er is niets opgeslagen.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Er is niets opgeslagen: een bestand kon niet worden vervangen nadat het andere al was vervangen, dus dat andere is teruggezet en beide bestanden zijn zoals ze waren.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Niet beide bestanden zijn opgeslagen.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 is te groot voor het resterende geheugen en is daarom niet geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 en %2 zijn te groot voor het resterende geheugen en zijn daarom niet geopend. De getoonde woorden zijn ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Kies eerst een taal</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Fout. Tip: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Afdekken</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Er zijn geen woordparen om te overhoren. Controleer de woordbestanden in config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Fout – het juiste antwoord is ‘%1’</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 goed, dat is %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Niet goed, je moet nog VEEL meer oefenen</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Niet goed, je moet meer oefenen</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Redelijk, maar je zou meer moeten oefenen</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Goed.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Perfect!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 met bytevolgordemarkering</translation>
    </message>
    <message>
        <source>UTF-16 little endian</source>
        <translation>UTF-16 little-endian</translation>
    </message>
    <message>
        <source>UTF-16 big endian</source>
        <translation>UTF-16 big-endian</translation>
    </message>
    <message>
        <source>A path cannot contain a line break.</source>
        <translation>Een pad mag geen regeleinde bevatten.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Een pad mag niet eindigen op een regelterugloop: Vocora zou die weglaten.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Een pad mag geen NUL-teken bevatten.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Lijst A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Lijst B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora versie %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Woordentrainer</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora-test</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Sluit het testvenster. Met Shift+Tab ga je naar Start!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Met Shift+Tab ga je naar het antwoordveld.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Geen config.cfg in deze map</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg noemt geen woordbestand</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is leeg</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg noemt een programma om bij het starten te openen:

%1

Openen betekent uitvoeren, en een programma kan alles op deze computer wijzigen. Uitvoeren?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora-oefening</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Een woord dat je hier kiest is de vraag, met het antwoord in lijst B. Een klik brengt je naar het antwoordveld; met het toetsenbord is het drie keer Tab verder.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Een woord dat je hier kiest is de vraag, met het antwoord in lijst A. Een klik brengt je naar het antwoordveld; met het toetsenbord is het twee keer Tab verder.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Geen vraag. Kies een woord in lijst A of lijst B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Vraag: %1. Antwoord uit lijst B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Vraag: %1. Antwoord uit lijst A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Goede antwoorden: %1. Foute antwoorden: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 van %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Geen vraag. Druk op Start! om de test te beginnen.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora-instellingen</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Woordbestand A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Woordbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Woordbestand A kiezen</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Woordbestand B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Woordbestand B kiezen</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Geluid bij goed antwoord</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV-geluiden (*.wav);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Geluid bij goed antwoord kiezen</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Geluid bij fout antwoord</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Geluid bij fout antwoord kiezen</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Opstartbestand</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Opstartbestand kiezen</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora-instellingen[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Woordbestanden</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Bij het starten van Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Opslaan en Vocora starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Instellingenbestand: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg kan niet worden gelezen en wordt daarom niet vervangen.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Hier is nog geen config.cfg: bij het opslaan wordt het bestand aangemaakt.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Wijzigingen nog niet opgeslagen.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg kan niet worden gelezen en is daarom niet vervangen.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Geen wijzigingen om op te slaan.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Opgeslagen in je eigen Vocora-map.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Je eigen Vocora-map heeft al een eigen config.cfg. Vervangen door deze instellingen?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg kan niet meer worden gelezen en is daarom niet vervangen.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg is sinds het openen door een ander programma gewijzigd. De hier gewijzigde instellingen erin opslaan? De overige instellingen houden de waarde die nu in het bestand staat.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg is sinds het openen door een ander programma verwijderd. Opnieuw aanmaken met de instellingen die hier worden getoond?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Niet opgeslagen: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 kon niet worden opgeslagen: %2. Het bestand op schijf is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Opgeslagen.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>De instellingen zijn opgeslagen, maar Vocora is niet gevonden naast dit programma, in de installatie, in deze map of in het PATH, en is daarom niet gestart.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>De instellingen zijn opgeslagen, maar Vocora kon niet worden gestart: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>De instellingen hebben wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Wijzigingen in config.cfg opslaan voor het sluiten?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg is geschreven in %1, dat ‘%2’ niet ongewijzigd kan bewaren. config.cfg in plaats daarvan als UTF-8 opslaan?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Paren importeren</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Gescheiden waarden (spreadsheet)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Flashcards (voorkant, tab, achterkant)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Woordenschatbestand (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Talen:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>De eerste regel bevat kopjes, geen woorden</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lezen als:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>De paren na de paren van de tabel toevoegen</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Alle paren van de tabel vervangen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Bestand wordt gelezen…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Dit bestand kan niet als woordenschatbestand worden gelezen: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Dit bestand bevat één taal: %1. Vocora maakt paren van de woorden van twee talen, dus er valt niets te importeren.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Dit bestand noemt geen talen, dus er valt niets te importeren.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Kies twee verschillende talen.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 paar om te importeren.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>puntkomma</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>komma</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Velden gescheiden door %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 item zonder beide woorden wordt overgeslagen.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 regel zonder twee woorden wordt overgeslagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n paar om te importeren.</numerusform>
            <numerusform>%n paren om te importeren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n item zonder beide woorden wordt overgeslagen.</numerusform>
            <numerusform>%n items zonder beide woorden worden overgeslagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n regel zonder twee woorden wordt overgeslagen.</numerusform>
            <numerusform>%n regels zonder twee woorden worden overgeslagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(geen woord)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Dit woord heeft geen tegenhanger in lijst B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Dit woord heeft geen tegenhanger in lijst A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Woordbestanden opslaan als</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nieuwe woordbestanden</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Beide lijsten opslaan als nieuwe bestanden:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Maak twee nieuwe, lege woordbestanden, één voor elke lijst. Regel n van het eerste en regel n van het tweede vormen samen een paar.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Bestand van lijst A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Bestand van lijst B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Beide opslaan als UTF-8 (anders houdt elk bestand zijn eigen codering)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Map voor de woordbestanden</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora-woordenlijsten</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>een woord in een van beide lijsten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>&amp;Map openen...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nieuwe woordbestanden...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Opslaan en &amp;Vocora starten</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Exporteren als tab-gescheiden...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Paar &amp;toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Om&amp;laag verplaatsen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>Woord &amp;invoegen, lijst omlaag schuiven</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>&amp;Woord verwijderen, lijst omhoog schuiven</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Sorteren op lijst &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Vol&amp;gende zoeken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Niets op te slaan: beide bestanden bevatten deze woorden al.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Beide bestanden zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>import van %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>De paren zijn niet geëxporteerd.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>toevoeging van een paar</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>De woordenlijsten hebben niet-opgeslagen wijzigingen. Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Map met config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Woordbestand van lijst A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Woordbestand van lijst B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Paren importeren</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Woordparen (*.csv *.tsv *.txt *.kvtml);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Paren exporteren</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Tab-gescheiden (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paar</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora-woordenlijsten</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 bestaat al. Vervangen door de woorden die hier worden getoond?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 bestaat al. ‘Nieuwe woordbestanden’ maakt nieuwe bestanden aan; kies andere namen, of open het met Bestand &gt; Woordbestanden openen.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>De woordbestanden zijn niet aangemaakt.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Je werkt nu in je eigen Vocora-map.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>Er staat geen config.cfg in %1, dus als Vocora daar wordt gestart, toont het geen woorden.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>config.cfg in %1 noemt geen woordbestanden.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>config.cfg in %1 noemt andere woordbestanden: %2 en %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Wil je dat config.cfg %1 en %2 noemt, zodat Vocora ze toont?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Wil je een nieuwe config.cfg maken die %1 en %2 noemt, zodat Vocora ze toont?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg is niet gewijzigd: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg is niet gewijzigd.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg noemt nu de woordbestanden.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 paar geëxporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n paar geëxporteerd.</numerusform>
            <numerusform>%n paren geëxporteerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;Woordbestanden openen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Opslaan en starten</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Opslaan en Vocora starten</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Paren &amp;verwijderen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Om&amp;hoog verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Sorteren op lijst &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Vo&amp;rige zoeken</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (pad te lang)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (kan niet worden gelezen)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (nieuw bestand)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>Ongedaan &amp;maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Opnieuw: %1</translation>
    </message>
</context>
</TS>
