<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>jest dowiązaniem, a nie notatką zapisu</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>nie jest zwykłym plikiem, więc nie jest notatką zapisu</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>jest większy, niż może być notatka zapisu</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>nie jest notatką zapisu tego programu</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Zapis tych plików został przerwany przez zakończenie programu, który go wykonywał, i nie udało się go teraz dokończyć:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Już dokończone:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Zapis został przerwany przez zakończenie programu, który go wykonywał. Został teraz dokończony, więc te pliki zawierają słowa z tamtego zapisu i są ze sobą wyrównane:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>należy do innego użytkownika, a w tym folderze tylko właściciele mogą zastępować pliki, więc nie został zastąpiony</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>został zmieniony przez inny program</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>nie można zapisać: nie da się utworzyć obok niego notatki zapisu</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>wskazuje pliki, których zapis nie mógł utworzyć, więc nie zmieniono żadnych nazw</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>„%1” nie jest nazwą pliku w tym samym folderze</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>„%1” nie jest plikiem tymczasowym dla „%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1” nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>nie można zastąpić</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>już istnieje, więc nie został zastąpiony</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>jest chroniony przed zapisem, więc nie został zastąpiony</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>jest używany przez inny program, więc nie został zastąpiony</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>jest notatką zapisu innej wersji Vocora, więc ten zapis nie został dokończony; jego pliki są takie, jakie zostały</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>nie zgadza się z własnym skrótem, więc zapis, który opisuje, nie został dokończony; jego pliki są takie, jakie zostały</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>jest notatką zapisu, który może wciąż trwać, bo ten folder nie może blokować plików, więc pozostawiono ją bez zmian; zapisał ją</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>zmienił się po przerwaniu jego zapisu, więc ten zapis nie został dokończony, a plik jest taki, jaki jest teraz; słowa, które ten zapis miał dla niego, są zachowane w</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Zapis został przerwany przez zakończenie programu, który go wykonywał, a jeden z jego plików zmienił się od tego czasu, więc nie został dokończony i żaden plik nie przepadł:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Te pliki pozostawiono bez zmian, bo ich zapis może wciąż trwać:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Te pliki mają nazwę notatki zapisu, ale żaden zapis tego programu nie może zostać nimi dokończony, więc pozostawiono je bez zmian:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Folder tych plików nie może ich blokować (na przykład folder sieciowy, którego usługa blokad nie działa), więc nie da się zauważyć innego programu, który je edytuje, ani zapisu, który wciąż trwa. Zapis sprawdza tu pliki tuż przed ich zastąpieniem, a uruchomienie pozostawia bez zmian zapis, który może wciąż trwać.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Nic nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>O programie Vocora</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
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
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Twoja odpowiedź</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Ukrywa lub pokazuje listę A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Ukrywa lub pokazuje listę B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Poprawne odpowiedzi</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Błędne odpowiedzi</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>O programie Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Sprawdź się!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listy słów</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>dobrze</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>źle</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Uwaga: ścieżka zaczyna się lub kończy spacją.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 wiersz.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n wiersz.</numerusform>
            <numerusform>%n wiersze.</numerusform>
            <numerusform>%n wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Dźwięk WAV o długości %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Ścieżka jest dłuższa, niż pozwala system, więc żaden program nie może jej otworzyć.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Dźwięk WAV nie zawiera próbek.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Nie wybrano pliku.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Plik nie zawiera wierszy.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Nie wybrano dźwięku: zamiast niego Vocora wyda krótki sygnał.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Zamiast tego Vocora wyda krótki sygnał.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Brak: przy uruchomieniu programu Vocora nic się nie otworzy.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Folder otworzy się przy uruchomieniu programu Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Otworzy się przy uruchomieniu programu Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 wiersz, a plik słów B ma ich %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n wiersz, a plik słów B ma ich %1.</numerusform>
            <numerusform>%n wiersze, a plik słów B ma ich %1.</numerusform>
            <numerusform>%n wierszy, a plik słów B ma ich %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 wiersz, a plik słów A ma ich %1. Pary tworzą wiersze o tym samym numerze, więc oba pliki muszą mieć tyle samo wierszy.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n wiersz, a plik słów A ma ich %1. Pary tworzą wiersze o tym samym numerze, więc oba pliki muszą mieć tyle samo wierszy.</numerusform>
            <numerusform>%n wiersze, a plik słów A ma ich %1. Pary tworzą wiersze o tym samym numerze, więc oba pliki muszą mieć tyle samo wierszy.</numerusform>
            <numerusform>%n wierszy, a plik słów A ma ich %1. Pary tworzą wiersze o tym samym numerze, więc oba pliki muszą mieć tyle samo wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>To jest program: Vocora zapyta przed jego uruchomieniem przy starcie.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>To słowa demonstracyjne zainstalowane razem z programem Vocora; nie można ich zmienić.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Nie można zapisywać w %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Brak folderu domowego, w którym można by utworzyć własny folder Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 już nie istnieje, więc nie można skopiować jego plików do własnego folderu Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>To słowa demonstracyjne zainstalowane razem z programem Vocora; nie można ich tu zmienić.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Nie można zapisywać w %1, więc zmian nie da się tu zapisać.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Skopiować pliki słów i dźwięki do własnego folderu Vocora (%1) i kontynuować tam? Żaden z Twoich plików nie zostanie tam zastąpiony.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Utworzyć własny folder Vocora (%1) z kopią plików słów, dźwięków i pliku config.cfg i kontynuować tam? Odtąd program Vocora uruchamiany z menu będzie korzystał z tego folderu.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Nie utworzono własnego folderu Vocora: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Nie można utworzyć własnego folderu Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>nie można utworzyć</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 to folder, a nie plik słów.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Nie podano pliku słów.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>To nie jest dźwięk WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>To nie jest dźwięk WAV, który Vocora potrafi odczytać: za dużo bloków.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Nie można odczytać pliku do końca.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>To nie jest dźwięk WAV: blok formatu jest ucięty.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>To nie jest dźwięk WAV: próbki występują przed blokiem formatu.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>To nie jest dźwięk WAV: brak bloku formatu.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>To nie jest dźwięk WAV: brak próbek.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Dźwięk WAV o liczbie kanałów %1, którego Vocora nie potrafi odtworzyć.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Częstotliwość próbkowania %1 Hz, której nie odtwarza żadne urządzenie dźwiękowe (%2–%3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Skompresowany lub nietypowy format WAV, którego Vocora nie potrafi odtworzyć.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>To nie jest dźwięk WAV, który Vocora potrafi odczytać: rozmiar ramki nie pasuje do formatu.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Odczyt został przerwany.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Plik deklaruje własne encje (&lt;!DOCTYPE ... [...]&gt;), których plik słownictwa nigdy nie potrzebuje, więc nie zostanie odczytany.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Znacznik ma więcej atrybutów niż %1, czyli więcej, niż ma jakikolwiek plik słownictwa, więc plik nie zostanie odczytany.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Plik zapisano w kodowaniu %1, w którym Vocora nie odczytuje plików słownictwa.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Elementy są zagnieżdżone na ponad %1 poziomach.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Słowo jest dłuższe niż %1 znaków.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Język %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Plik zawiera ponad %1 MB tekstu.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>jest za duży na pozostałą pamięć</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>edytowanie słowa</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>usunięcie pary</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>usunięcie par</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>przesunięcie w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>przesunięcie w dół</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>sortowanie według listy A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>sortowanie według listy B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>usunięcie słowa i przesunięcie listy w górę</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>wstawienie słowa i przesunięcie listy w dół</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>nieistniejący plik</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia: jest teraz dowiązaniem, które wskazuje na %2. Zastąpić %2 słowami widocznymi tutaj?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia. Zastąpić go słowami widocznymi tutaj?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Otworzyć ponownie oba pliki w obecnej postaci? Słowa zmienione tutaj od ostatniego zapisu zostałyby utracone; w przeciwnym razie pozostaną tutaj, niezapisane.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>Plik %1 jest już otwarty w innym uruchomionym programie words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>Pliki %1 i %2 są już otwarte w innym uruchomionym programie words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Możesz tu kontynuować: przed każdym zapisem ten program sprawdza, czy żaden z plików nie został zmieniony od chwili ich odczytania, a jeśli tak, niczego nie zapisuje i proponuje ponowne ich odczytanie.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>Plik %1 został zmieniony na dysku przez inny program od czasu otwarcia.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>Pliki %1 zostały zmienione na dysku przez inny program od czasu ich otwarcia.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Otworzyć ponownie oba pliki w obecnej postaci?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Za mało pamięci, by posortować pary (%1); zachowują one dotychczasową kolejność.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 słowo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln słowo</numerusform>
            <numerusform>%Ln słowa</numerusform>
            <numerusform>%Ln słów</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Listy nie są wyrównane (%1 – %2, %3 – %4), więc 1 wiersz ma słowo tylko po jednej stronie. Jest oznaczony znakiem „!”. Wpisz brakujące słowo, usuń wiersz albo – jeśli w jednej z list ubył lub przybył wiersz – napraw to skrótem %5 lub %6 na pierwszym przesuniętym słowie.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Listy nie są wyrównane (%1 – %2, %3 – %4), więc %n wiersz ma słowo tylko po jednej stronie. Jest oznaczony znakiem „!”. Wpisz brakujące słowo, usuń ten wiersz albo – jeśli w jednej z list ubył lub przybył wiersz – napraw to skrótem %5 lub %6 na pierwszym przesuniętym słowie.</numerusform>
            <numerusform>Listy nie są wyrównane (%1 – %2, %3 – %4), więc %n wiersze mają słowo tylko po jednej stronie. Są oznaczone znakiem „!”. Wpisz brakujące słowa, usuń te wiersze albo – jeśli w jednej z list ubył lub przybył wiersz – napraw to skrótem %5 lub %6 na pierwszym przesuniętym słowie.</numerusform>
            <numerusform>Listy nie są wyrównane (%1 – %2, %3 – %4), więc %n wierszy ma słowo tylko po jednej stronie. Są oznaczone znakiem „!”. Wpisz brakujące słowa, usuń te wiersze albo – jeśli w jednej z list ubył lub przybył wiersz – napraw to skrótem %5 lub %6 na pierwszym przesuniętym słowie.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>W %1 nie ma pliku config.cfg wskazującego dwa pliki słów. Utwórz dwa poleceniem Plik &gt; Nowe pliki słów, otwórz dwa poleceniem Plik &gt; Otwórz pliki słów albo zaimportuj pary poleceniem Plik &gt; Importuj.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Obie listy to plik %1, więc nie można zapisać zmian.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: ścieżka jest dłuższa, niż pozwala system, więc pliku nie można ani odczytać, ani zapisać.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>Plik %1 istnieje, ale nie można go odczytać; nie zostanie zastąpiony.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia, więc zapisanie samego pliku %2 sprawiłoby, że oba pliki przestałyby być wyrównane. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 wiersz ma słowo tylko po jednej stronie, więc oba pliki nie będą wyrównane. Zapisać mimo to?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n wiersz ma słowo tylko po jednej stronie, więc oba pliki nie będą wyrównane. Zapisać mimo to?</numerusform>
            <numerusform>%n wiersze mają słowo tylko po jednej stronie, więc oba pliki nie będą wyrównane. Zapisać mimo to?</numerusform>
            <numerusform>%n wierszy ma słowo tylko po jednej stronie, więc oba pliki nie będą wyrównane. Zapisać mimo to?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: ścieżka jest dłuższa, niż pozwala system, więc nie można zapisać pliku. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>Plik %1 istnieje, ale nie można go odczytać, więc nie został zastąpiony. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>Plik %1 ma kodowanie %2, w którym nie da się zachować słowa „%3” bez zmian. Zapisać %1 jako UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Obie listy to ten sam plik, więc zapisanie jednej zmieniłoby drugą. Nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Nic nie zostało zapisane.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Nic nie zostało zapisane: nie udało się zastąpić jednego pliku po zastąpieniu drugiego, więc przywrócono ten drugi i oba pliki są takie jak wcześniej.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Nie wszystkie pliki zostały zapisane.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>Plik %1 jest za duży na pozostałą pamięć, więc nie został zaimportowany.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>Pliki %1 i %2 są za duże na pozostałą pamięć, więc nie zostały otwarte. Wyświetlane słowa się nie zmieniły.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Najpierw wybierz język</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Źle. Podpowiedź: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Brak par słów do testu. Sprawdź pliki słów w config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Źle – powinno być „%1”</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>Dobrze: %1 / %2, czyli %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Słabo, potrzebujesz DUŻO więcej ćwiczeń</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Niedobrze, musisz więcej ćwiczyć</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Nieźle, ale warto więcej ćwiczyć</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Dobrze.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Doskonale!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 ze znacznikiem kolejności bajtów</translation>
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
        <translation>Ścieżka nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Ścieżka nie może kończyć się znakiem powrotu karetki: program Vocora by go pominął.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Ścieżka nie może zawierać znaku NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Lista A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Lista B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora wersja %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Trener słówek</translation>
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
        <translation>Zamyka okno testu. Shift+Tab przenosi do przycisku Start!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab przenosi do pola odpowiedzi.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Brak pliku config.cfg w tym folderze</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg nie wskazuje pliku słów</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>Plik %1 jest pusty</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg wskazuje program do otwarcia przy starcie:

%1

Otwarcie go oznacza jego uruchomienie, a program może zmienić wszystko na tym komputerze. Uruchomić go?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Ćwiczenie Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Słowo wybrane tutaj jest pytaniem, a odpowiedź jest na liście B. Kliknięcie przenosi do pola odpowiedzi; z klawiatury to trzy naciśnięcia Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Słowo wybrane tutaj jest pytaniem, a odpowiedź jest na liście A. Kliknięcie przenosi do pola odpowiedzi; z klawiatury to dwa naciśnięcia Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Brak pytania. Wybierz słowo z listy A lub listy B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Pytanie: %1. Odpowiedź z listy B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Pytanie: %1. Odpowiedź z listy A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Poprawne odpowiedzi: %1. Błędne odpowiedzi: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 z %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Brak pytania. Naciśnij Start!, aby rozpocząć test.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Ustawienia Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Plik słów A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Pliki słów (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Wybierz plik słów A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Plik słów B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Wybierz plik słów B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Dźwięk dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Dźwięki WAV (*.wav);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Wybierz dźwięk dobrej odpowiedzi</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Dźwięk złej odpowiedzi</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Wybierz dźwięk złej odpowiedzi</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Plik startowy</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Wybierz plik startowy</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Ustawienia Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Pliki słów</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Przy uruchomieniu programu Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Zapisz i uruchom program Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Plik ustawień: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalnie</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>Nie można odczytać pliku config.cfg, więc nie zostanie on zastąpiony.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Nie ma tu jeszcze pliku config.cfg: zapisanie go utworzy.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Zmiany nie są jeszcze zapisane.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>Nie można odczytać pliku config.cfg, więc nie został on zastąpiony.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Brak zmian do zapisania.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Zapisano we własnym folderze Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>We własnym folderze Vocora jest już plik config.cfg. Zastąpić go tymi ustawieniami?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>Nie można już odczytać pliku config.cfg, więc nie został on zastąpiony.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>Plik config.cfg został zmieniony przez inny program od czasu otwarcia. Zapisać w nim ustawienia zmienione tutaj? Pozostałe zachowają wartości, które plik zawiera teraz.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>Plik config.cfg został usunięty przez inny program od czasu otwarcia. Utworzyć go ponownie z ustawieniami widocznymi tutaj?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Nie zapisano: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>Nie można zapisać pliku %1: %2. Plik na dysku nie został zmieniony.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Ustawienia zostały zapisane, ale programu Vocora nie znaleziono obok tego programu, w jego instalacji, w tym folderze ani w ścieżce PATH, więc nie został uruchomiony.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Ustawienia zostały zapisane, ale nie można uruchomić programu Vocora: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Ustawienia zawierają zmiany, które nie zostały zachowane.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Zachować je w config.cfg przed zamknięciem?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>Plik config.cfg ma kodowanie %1, w którym nie da się zachować „%2” bez zmian. Zapisać config.cfg jako UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importuj pary</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Wartości rozdzielane (arkusz kalkulacyjny)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Fiszki (przód, tabulator, tył)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Plik słownictwa (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Języki:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>Pierwszy wiersz zawiera nagłówki, a nie słowa</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Czytaj jako:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Dodaj pary za parami z tabeli</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Zastąp wszystkie pary w tabeli</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Odczytywanie pliku…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Tego pliku nie można odczytać jako pliku słownictwa: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Ten plik zawiera tylko jeden język: %1. Vocora łączy w pary słowa dwóch języków, więc nie ma czego importować.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Ten plik nie określa żadnych języków, więc nie ma czego importować.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Wybierz dwa różne języki.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 para do zaimportowania.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>średnik</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Pola rozdzielone znakiem: %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 wpis, w którym brakuje słowa, zostanie pominięty.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 wiersz zawierający mniej niż dwa słowa zostanie pominięty.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n para do zaimportowania.</numerusform>
            <numerusform>%n pary do zaimportowania.</numerusform>
            <numerusform>%n par do zaimportowania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n wpis, w którym brakuje słowa, zostanie pominięty.</numerusform>
            <numerusform>%n wpisy, w których brakuje słowa, zostaną pominięte.</numerusform>
            <numerusform>%n wpisów, w których brakuje słowa, zostanie pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n wiersz zawierający mniej niż dwa słowa zostanie pominięty.</numerusform>
            <numerusform>%n wiersze zawierające mniej niż dwa słowa zostaną pominięte.</numerusform>
            <numerusform>%n wierszy zawierających mniej niż dwa słowa zostanie pominiętych.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(brak słowa)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>To słowo nie ma odpowiednika na liście B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>To słowo nie ma odpowiednika na liście A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Zapisz pliki słów jako</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nowe pliki słów</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Zapisz obie listy jako nowe pliki:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Utwórz dwa nowe, puste pliki słów, po jednym dla każdej listy. Wiersz n pierwszego i wiersz n drugiego tworzą parę.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Plik listy A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Plik listy B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Zapisz oba jako UTF-8 (w przeciwnym razie każdy zachowa swoje kodowanie)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Folder na pliki słów</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Słowa Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>słowo na dowolnej z list</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Otwórz &amp;folder...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nowe pliki słów...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Zapisz i uruchom program &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Eksportuj rozdzielane tabulatorami...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>&amp;Dodaj parę</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Przesuń w dó&amp;ł</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Wstaw słowo, przesuń listę w dół</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Usuń &amp;słowo, przesuń listę w górę</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Sortuj według listy &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Znajdź &amp;następne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Nie ma nic do zapisania: oba pliki zawierają już te słowa.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Zapisano oba pliki.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Nie można uruchomić programu Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>import %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Pary nie zostały wyeksportowane.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>dodanie pary</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Listy słów zawierają zmiany, które nie zostały zachowane. Zachować je?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Folder z plikiem config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Plik słów listy A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Plik słów listy B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importuj pary</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Pary słów (*.csv *.tsv *.txt *.kvtml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Eksportuj pary</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Rozdzielane tabulatorami (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 para</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Słowa Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>Plik %1 już istnieje. Zastąpić go słowami widocznymi tutaj?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>Plik %1 już istnieje. Polecenie „Nowe pliki słów” tworzy nowe pliki; wybierz inne nazwy albo otwórz go poleceniem Plik &gt; Otwórz pliki słów.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Pliki słów nie zostały utworzone.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Teraz jesteś we własnym folderze Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>W %1 nie ma pliku config.cfg, więc uruchomiony tam program Vocora nie pokaże żadnych słów.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>Plik config.cfg w %1 nie wskazuje żadnych plików słów.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>Plik config.cfg w %1 wskazuje inne pliki słów: %2 i %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Czy config.cfg ma wskazywać %1 i %2, aby program Vocora je pokazywał?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Czy utworzyć nowy config.cfg wskazujący %1 i %2, aby program Vocora je pokazywał?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>Plik config.cfg nie został zmieniony: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>Plik config.cfg nie został zmieniony.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>Plik config.cfg wskazuje teraz pliki słów.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>Wyeksportowano 1 parę.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>Wyeksportowano %n parę.</numerusform>
            <numerusform>Wyeksportowano %n pary.</numerusform>
            <numerusform>Wyeksportowano %n par.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n para</numerusform>
            <numerusform>%n pary</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Otwórz &amp;pliki słów...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Zapisz i uruchom</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Zapisz i uruchom program Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Usuń pary</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Sortuj według listy &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Znajdź p&amp;oprzednie</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (za długa ścieżka)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nie można odczytać)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (nowy plik)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów %1</translation>
    </message>
</context>
</TS>
