<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>è un collegamento, non una nota di salvataggio</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>non può essere letto: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>non è un file normale, quindi non è una nota di salvataggio</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>è più grande di quanto possa essere una nota di salvataggio</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>non è una nota di salvataggio di questo programma</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Un salvataggio di questi file è stato interrotto dalla chiusura del programma che lo eseguiva, e ora non è stato possibile completarlo:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Già completato:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Un salvataggio è stato interrotto dalla chiusura del programma che lo eseguiva. Ora è stato completato, quindi questi file contengono le parole di quel salvataggio e sono allineati tra loro:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>appartiene a un altro utente e si trova in una cartella dove solo i proprietari possono sostituire i file, quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>è stato modificato da un altro programma</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>non può essere salvato: la nota di salvataggio accanto non può essere scritta</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>non può essere scritto</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>indica file che un salvataggio non può aver creato, quindi non è stato rinominato nulla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» non è il nome di un file nella sua cartella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» non è un file preparato per «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» non è un file normale</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>non può essere sostituito</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>esiste già, quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>è protetto da scrittura, quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>è in uso da parte di un altro programma, quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>è la nota di un salvataggio di un&apos;altra versione di Vocora, quindi quel salvataggio non è stato completato; i suoi file sono rimasti come erano</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>non corrisponde alla propria impronta, quindi il salvataggio che annota non è stato completato; i suoi file sono rimasti come erano</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>è la nota di un salvataggio che potrebbe essere ancora in corso, perché questa cartella non può bloccare i file, quindi è stata lasciata com&apos;è; l&apos;ha scritta</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>è stato modificato dopo che un suo salvataggio è stato interrotto, quindi quel salvataggio non è stato completato e il file è com&apos;è ora; le parole che quel salvataggio aveva per esso sono conservate in</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Un salvataggio è stato interrotto dalla chiusura del programma che lo eseguiva, e un suo file è cambiato nel frattempo, quindi non è stato completato e nessun file è andato perso:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Questi file sono stati lasciati come sono, perché un loro salvataggio potrebbe essere ancora in corso:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Questi file hanno il nome di una nota di salvataggio, ma nessun salvataggio di questo programma può essere completato con essi, quindi sono stati lasciati come sono:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>La cartella di questi file non può bloccarli (per esempio una cartella di rete il cui servizio di blocco non è attivo), quindi non si può notare un altro programma che li modifica, né un salvataggio ancora in corso. Qui un salvataggio controlla i file subito prima di sostituirli, e all&apos;avvio un salvataggio che potrebbe essere ancora in corso viene lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Informazioni su Vocora</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Inizia!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La tua risposta</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Nasconde o mostra la lista A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Nasconde o mostra la lista B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Risposte giuste</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Risposte sbagliate</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Informazioni su Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Interrogami!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Liste di parole</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>giuste</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>sbagliate</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Nota: il percorso inizia o finisce con uno spazio.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 riga.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n riga.</numerusform>
            <numerusform>%n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Suono WAV di %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Il percorso è più lungo di quanto consenta il sistema, quindi nessun programma può aprirlo.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Questo non è un file normale.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Il suono WAV non contiene campioni.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Nessun file scelto.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Il file non contiene righe.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Nessun suono scelto: Vocora emette invece un bip.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora emette invece un bip.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Nessuno: all&apos;avvio di Vocora non si apre nulla.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>La cartella si apre all&apos;avvio di Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Si apre all&apos;avvio di Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 riga, ma il file di parole B ne ha %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n riga, ma il file di parole B ne ha %1.</numerusform>
            <numerusform>%n righe, ma il file di parole B ne ha %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 riga, ma il file di parole A ne ha %1. Le righe formano coppie riga per riga, quindi entrambi i file devono averne lo stesso numero.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n riga, ma il file di parole A ne ha %1. Le righe formano coppie riga per riga, quindi entrambi i file devono averne lo stesso numero.</numerusform>
            <numerusform>%n righe, ma il file di parole A ne ha %1. Le righe formano coppie riga per riga, quindi entrambi i file devono averne lo stesso numero.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>È un programma: Vocora chiede prima di eseguirlo all&apos;avvio.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Queste sono le parole della demo, installate con Vocora; non possono essere modificate.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Non c&apos;è una cartella personale in cui creare la tua cartella di Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 non esiste più, quindi i suoi file non possono essere copiati nella tua cartella di Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Queste sono le parole della demo, installate con Vocora; qui non possono essere modificate.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Impossibile scrivere in %1, quindi qui le modifiche non possono essere salvate.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Copiare i file di parole e i suoni nella tua cartella di Vocora, %1, e continuare lì? Nulla di tuo verrà sostituito.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Creare la tua cartella di Vocora, %1, con una copia dei file di parole, dei suoni e di config.cfg, e continuare lì? Da allora in poi Vocora, avviato dal menu, partirà da lì.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>La tua cartella di Vocora non è stata creata: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Impossibile creare la tua cartella di Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>non si può creare</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non si può leggere</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 è una cartella, non un file di parole.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Non è indicato nessun file di parole.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Non è un suono WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Non è un suono WAV leggibile da Vocora: troppi blocchi.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Il file non può essere letto fino alla fine.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Non è un suono WAV: il suo blocco di formato è troncato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Non è un suono WAV: i campioni vengono prima del loro formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Non è un suono WAV: non ha un blocco di formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Non è un suono WAV: non ha campioni.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Un suono WAV con %1 canali, che Vocora non può riprodurre.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Una frequenza di campionamento di %1 Hz, che nessun dispositivo audio riproduce (da %2 a %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Un formato WAV compresso o insolito, che Vocora non può riprodurre.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Non è un suono WAV leggibile da Vocora: la dimensione dei frame non corrisponde al formato.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lettura è stata interrotta.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Il file dichiara entità proprie (&lt;!DOCTYPE ... [...]&gt;), di cui un file di vocabolario non ha mai bisogno, quindi non viene letto.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Un tag ha più di %1 attributi, più di qualsiasi file di vocabolario, quindi il file non viene letto.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Il file è scritto nella codifica %1, in cui Vocora non legge i file di vocabolario.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Gli elementi sono annidati per più di %1 livelli.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Una parola supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Lingua %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Il file contiene più di %1 MB di testo.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>è troppo grande per la memoria rimasta</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>la modifica della parola</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>la rimozione della coppia</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>la rimozione delle coppie</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>lo spostamento in su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>lo spostamento in giù</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>l&apos;ordinamento per lista A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>l&apos;ordinamento per lista B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>la rimozione della parola con la lista spostata in su</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>l&apos;inserimento di una parola con la lista spostata in giù</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>un file che non esiste</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura: ora è un collegamento a %2. Sostituire %2 con le parole mostrate qui?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura. Sostituirlo con le parole mostrate qui?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Riaprire entrambi i file così come sono ora? Le parole modificate qui dall&apos;ultimo salvataggio andrebbero perse; altrimenti restano qui, non salvate.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 è già aperto in un altro words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 e %2 sono già aperti in un altro words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Puoi continuare qui: prima di ogni salvataggio questo words.exe controlla che nessuno dei due file sia stato modificato da quando li ha letti e, se uno lo è stato, non salva nulla e propone di rileggerli.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 è stato modificato sul disco da un altro programma dopo l&apos;apertura.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 sono stati modificati sul disco da un altro programma dopo l&apos;apertura.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Riaprire entrambi i file così come sono ora?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>Non c&apos;è abbastanza memoria per ordinare %1 coppie; mantengono il loro ordine.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 parola</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln parola</numerusform>
            <numerusform>%Ln parole</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Le liste non sono allineate: %1 ha %2 e %3 ha %4, quindi 1 riga ha una parola da un solo lato. È segnata con «!». Scrivi la parola mancante, rimuovi la riga oppure, dove una lista ha perso o guadagnato una riga, correggi con %5 o %6 sulla prima parola fuori posto.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Le liste non sono allineate: %1 ha %2 e %3 ha %4, quindi %n riga ha una parola da un solo lato. È segnata con «!». Scrivi la parola mancante, rimuovi la riga oppure, dove una lista ha perso o guadagnato una riga, correggi con %5 o %6 sulla prima parola fuori posto.</numerusform>
            <numerusform>Le liste non sono allineate: %1 ha %2 e %3 ha %4, quindi %n righe hanno una parola da un solo lato. Sono segnate con «!». Scrivi le parole mancanti, rimuovi quelle righe oppure, dove una lista ha perso o guadagnato una riga, correggi con %5 o %6 sulla prima parola fuori posto.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>In %1 non c&apos;è un config.cfg che indichi due file di parole. Creane due con File &gt; Nuovi file di parole, aprine due con File &gt; Apri file di parole, oppure importa coppie con File &gt; Importa.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Entrambe le liste sono il file %1, quindi le modifiche non possono essere salvate.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: il percorso è più lungo di quanto consenta il sistema, quindi il file non può essere né letto né salvato.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 esiste ma non può essere letto; non verrà sostituito.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 è stato modificato da un altro programma dopo l&apos;apertura, quindi, salvando solo %2, i due file non sarebbero più allineati. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 riga ha una parola da un solo lato, quindi i due file non saranno allineati. Salvare comunque?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n riga ha una parola da un solo lato, quindi i due file non saranno allineati. Salvare comunque?</numerusform>
            <numerusform>%n righe hanno una parola da un solo lato, quindi i due file non saranno allineati. Salvare comunque?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: il percorso è più lungo di quanto consenta il sistema, quindi non può essere salvato. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 esiste ma non può essere letto, quindi non viene sostituito. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 è scritto in %2, che non può conservare la parola «%3» così com&apos;è. Salvare invece %1 in UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Entrambe le liste sono lo stesso file, quindi salvarne una modificherebbe l&apos;altra. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Non è stato salvato nulla.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Non è stato salvato nulla: non è stato possibile sostituire un file dopo aver sostituito l&apos;altro, quindi quest&apos;ultimo è stato ripristinato ed entrambi i file sono com&apos;erano.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>I file non sono stati salvati entrambi.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 è troppo grande per la memoria rimasta, quindi non è stato importato.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 e %2 sono troppo grandi per la memoria rimasta, quindi non sono stati aperti. Le parole mostrate sono invariate.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Scegli prima una lingua</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giusto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliato</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Sbagliato. Suggerimento: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Non ci sono coppie di parole da verificare. Controlla i file di parole indicati in config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Sbagliato: la risposta giusta è «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 giuste, cioè il %3%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Non va bene, ti serve MOLTO più esercizio</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Non va bene, devi esercitarti di più</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Discreto, ma dovresti esercitarti di più</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Bene.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Perfetto!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con BOM</translation>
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
        <source>A path cannot contain a line break.</source>
        <translation>Un percorso non può contenere un&apos;interruzione di riga.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Un percorso non può terminare con un ritorno carrello: Vocora lo scarterebbe.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Un percorso non può contenere un carattere NUL.</translation>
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
        <translation>Vocora versione %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Ripasso parole</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Test di Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Chiude la finestra del test. Maiusc+Tab porta a Inizia!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Maiusc+Tab porta al campo della risposta.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Nessun config.cfg in questa cartella</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg non indica alcun file di parole</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg indica un programma da aprire all&apos;avvio:

%1

Aprirlo significa eseguirlo, e un programma può modificare qualsiasi cosa su questo computer. Eseguirlo?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Esercizio di Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Una parola scelta qui è la domanda, con la risposta nella lista B. Un clic porta al campo della risposta; da tastiera sono tre pressioni di Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Una parola scelta qui è la domanda, con la risposta nella lista A. Un clic porta al campo della risposta; da tastiera sono due pressioni di Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Nessuna domanda. Scegli una parola nella lista A o nella lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Domanda: %1. Risposta dalla lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Domanda: %1. Risposta dalla lista A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Risposte giuste: %1. Risposte sbagliate: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 di %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Nessuna domanda. Premi Inizia! per cominciare il test.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Impostazioni di Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>File di parole A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>File di parole (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Scegli il file di parole A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>File di parole B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Scegli il file di parole B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Suono per risposta giusta</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Suoni WAV (*.wav);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Scegli il suono per la risposta giusta</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Suono per risposta sbagliata</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Scegli il suono per la risposta sbagliata</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>File di avvio</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Scegli il file di avvio</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Impostazioni di Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>File di parole</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>All&apos;avvio di Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Salva e avvia Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>File delle impostazioni: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>Impossibile leggere config.cfg, quindi non verrà sostituito.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Qui non c&apos;è ancora un config.cfg: salvando verrà creato.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Modifiche non ancora salvate.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>Impossibile leggere config.cfg, quindi non è stato sostituito.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Nessuna modifica da salvare.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Salvato nella tua cartella di Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>La tua cartella di Vocora ha già un suo config.cfg. Sostituirlo con queste impostazioni?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg non è più leggibile, quindi non è stato sostituito.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg è stato modificato da un altro programma dopo l&apos;apertura. Salvare nel file le impostazioni modificate qui? Le altre restano come sono ora nel file.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg è stato rimosso da un altro programma dopo l&apos;apertura. Ricrearlo con le impostazioni mostrate qui?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Non salvato: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>Impossibile salvare %1: %2. Il file sul disco non è stato modificato.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Le impostazioni sono salvate, ma Vocora non è stato trovato accanto a questo programma, nella sua installazione, in questa cartella né nel PATH, quindi non è stato avviato.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Le impostazioni sono salvate, ma non è stato possibile avviare Vocora: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Le impostazioni contengono modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Salvarle in config.cfg prima di chiudere?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg è scritto in %1, che non può conservare «%2» così com&apos;è. Salvare invece config.cfg in UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importa coppie</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Valori separati (foglio di calcolo)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Flashcard (fronte, tabulazione, retro)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>File di vocabolario (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Lingue:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>La prima riga contiene intestazioni, non parole</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Leggi come:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Aggiungi le coppie dopo quelle della tabella</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Sostituisci tutte le coppie della tabella</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lettura del file…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Questo file non può essere letto come file di vocabolario: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Questo file ha una sola lingua: %1. Vocora forma coppie con le parole di due lingue, quindi non c&apos;è nulla da importare.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Questo file non indica alcuna lingua, quindi non c&apos;è nulla da importare.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Scegli due lingue diverse.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 coppia da importare.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Campi separati da %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>Viene tralasciata 1 voce a cui manca una parola.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>Viene tralasciata 1 riga senza due parole.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n coppia da importare.</numerusform>
            <numerusform>%n coppie da importare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>Viene tralasciata %n voce a cui manca una parola.</numerusform>
            <numerusform>Vengono tralasciate %n voci a cui manca una parola.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>Viene tralasciata %n riga senza due parole.</numerusform>
            <numerusform>Vengono tralasciate %n righe senza due parole.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(nessuna parola)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Questa parola non ha un corrispondente nella lista B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Questa parola non ha un corrispondente nella lista A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Salva file di parole come</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nuovi file di parole</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Salva entrambe le liste come nuovi file:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Crea due nuovi file di parole vuoti, uno per ogni lista. La riga n del primo e la riga n del secondo formano una coppia.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>File della lista A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>File della lista B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Salva entrambi in UTF-8 (altrimenti ognuno mantiene la sua codifica)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Cartella dei file di parole</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Parole di Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>una parola in una delle due liste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Apri ca&amp;rtella...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nuovi file di parole...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Salva e avvia &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>Esporta come testo separato da &amp;tabulazioni...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Aggiungi &amp;coppia</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Inserisci parola, sposta la lista in giù</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Rimuovi &amp;parola, sposta la lista in su</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Ordina per lista &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova s&amp;uccessivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Niente da salvare: entrambi i file contengono già queste parole.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Entrambi i file sono stati salvati.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Impossibile avviare Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>l&apos;importazione di %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Le coppie non sono state esportate.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>l&apos;aggiunta di una coppia</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Le liste di parole hanno modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Cartella con config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>File di parole della lista A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>File di parole della lista B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importa coppie</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Coppie di parole (*.csv *.tsv *.txt *.kvtml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Esporta coppie</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Separato da tabulazioni (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 coppia</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Parole di Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 esiste già. Sostituirlo con le parole mostrate qui?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 esiste già. «Nuovi file di parole» crea file nuovi; scegli altri nomi oppure aprilo con File &gt; Apri file di parole.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>I file di parole non sono stati creati.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Ora sei nella tua cartella di Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>In %1 non c&apos;è alcun config.cfg, quindi, se avviato lì, Vocora non mostra alcuna parola.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>Il config.cfg in %1 non indica alcun file di parole.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>Il config.cfg in %1 indica altri file di parole: %2 e %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Indicare %1 e %2 in config.cfg, così che Vocora li mostri?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Creare un nuovo config.cfg che indichi %1 e %2, così che Vocora li mostri?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg non è stato modificato: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg non è stato modificato.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>Ora config.cfg indica i file di parole.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 coppia esportata.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n coppia esportata.</numerusform>
            <numerusform>%n coppie esportate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Apri &amp;file di parole...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Salva e avvia</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Salva e avvia Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Ri&amp;muovi coppie</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>&amp;Ordina per lista A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Trova pr&amp;ecedente</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (percorso troppo lungo)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (illeggibile)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (nuovo file)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
</context>
</TS>
