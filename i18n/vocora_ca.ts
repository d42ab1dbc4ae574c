<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>pertany a un altre usuari i és en una carpeta on només els propietaris poden substituir fitxers, per això no s&apos;ha substituït</translation>
    </message>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>és un enllaç, no una nota de desament</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no es pot llegir: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>no és un fitxer normal i, per tant, tampoc una nota de desament</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>és més gran del que pot ser una nota de desament</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no s&apos;hi pot escriure</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>ja existeix, per això no s&apos;ha substituït</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>està protegit contra escriptura, per això no s&apos;ha substituït</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>no es pot substituir</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>indica fitxers que un desament no pot haver creat, per això no s&apos;ha canviat el nom de res</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» no és el nom d&apos;un fitxer de la seva carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» no és un fitxer preparat de «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» no és un fitxer normal</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>no és una nota de desament d&apos;aquest programa</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>l&apos;ha modificat un altre programa</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>no es pot desar: no es pot escriure la nota de desament que hi va al costat</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>l&apos;està fent servir un altre programa, per això no s&apos;ha substituït</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>El desament d&apos;aquests fitxers es va interrompre perquè es va tancar el programa que el feia, i ara no s&apos;ha pogut acabar:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Ja acabats:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Un desament es va interrompre perquè es va tancar el programa que el feia. Ara s&apos;ha acabat, de manera que aquests fitxers contenen les paraules d&apos;aquell desament i concorden entre ells:</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>és la nota d&apos;un desament d&apos;una altra versió del Vocora, per tant aquell desament no s&apos;ha acabat; els seus fitxers són tal com van quedar</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>no coincideix amb el seu propi resum, per tant el desament que anota no s&apos;ha acabat; els seus fitxers són tal com van quedar</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>és la nota d&apos;un desament que potser encara s&apos;està fent, i aquesta carpeta no pot blocar fitxers, per tant s&apos;ha deixat tal com és; l&apos;ha escrit</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>ha canviat després que se n&apos;interrompés un desament, per tant aquell desament no s&apos;ha acabat i el fitxer és tal com és ara; les paraules d&apos;aquell desament per a aquest fitxer es conserven a</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Un desament es va interrompre perquè el programa que el feia es va tancar, i un dels seus fitxers ha canviat des de llavors, per tant no s&apos;ha acabat i no s&apos;ha perdut cap fitxer:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Aquests fitxers s&apos;han deixat tal com són, perquè potser encara se n&apos;està fent un desament:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Aquests fitxers tenen el nom d&apos;una nota que deixa un desament, però cap desament d&apos;aquest programa no es pot acabar amb ells, per tant s&apos;han deixat tal com són:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>La carpeta d&apos;aquests fitxers no els pot blocar (per exemple, una carpeta de xarxa el servei de blocatge de la qual no funciona), per tant no es pot detectar si un altre programa els edita o si encara s&apos;està fent un desament. Un desament aquí comprova els fitxers just abans de substituir-los, i en iniciar-se es deixa tal com és un desament que potser encara s&apos;està fent.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No s&apos;ha desat res.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Quant al Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La vostra resposta</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Comença</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>La vostra resposta</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Amaga o mostra la llista A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Amaga</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Amaga o mostra la llista B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respostes correctes</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Respostes incorrectes</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>encerts</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>errors</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Recomença</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Quant al Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Fes la prova</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Llistes de paraules</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Nota: el camí comença o acaba amb un espai.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 línia.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n línia.</numerusform>
            <numerusform>%n línies.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 línia, però el fitxer de paraules B en té %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n línia, però el fitxer de paraules B en té %1.</numerusform>
            <numerusform>%n línies, però el fitxer de paraules B en té %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 línia, però el fitxer de paraules A en té %1. Les línies formen parells per ordre, per això tots dos fitxers necessiten el mateix nombre de línies.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n línia, però el fitxer de paraules A en té %1. Les línies formen parells per ordre, per això tots dos fitxers necessiten el mateix nombre de línies.</numerusform>
            <numerusform>%n línies, però el fitxer de paraules A en té %1. Les línies formen parells per ordre, per això tots dos fitxers necessiten el mateix nombre de línies.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>So WAV de %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>El camí és més llarg del que permet el sistema, per això cap programa no el pot obrir.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El fitxer no existeix.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>No es pot llegir el fitxer: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Això és una carpeta, no un fitxer.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Això no és un fitxer normal.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>No es pot llegir el fitxer.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>El so WAV no conté cap mostra.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>No s&apos;ha triat cap fitxer.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>El fitxer no conté cap línia.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>No s&apos;ha triat cap so: en lloc seu, el Vocora fa un bip.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 En lloc seu, el Vocora fa un bip.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Cap: no s&apos;obre res quan s&apos;inicia el Vocora.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>La carpeta s&apos;obre quan s&apos;inicia el Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>S&apos;obre quan s&apos;inicia el Vocora.</translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Això és un programa: el Vocora demana permís abans d&apos;executar-lo en iniciar-se.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source>cannot be read</source>
        <translation>no es pot llegir</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>no es pot crear</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>No s&apos;ha indicat cap fitxer de paraules.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 és una carpeta, no un fitxer de paraules.</translation>
    </message>
    <message>
        <source> Nothing was saved.</source>
        <translation> No s&apos;ha desat res.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Aquestes són les paraules de la demostració, instal·lades amb el Vocora; no es poden modificar.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>No es pot escriure a %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> No hi ha cap carpeta personal on crear la vostra carpeta pròpia del Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 ja no existeix, per això no se&apos;n poden copiar els fitxers a la vostra carpeta pròpia del Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Aquestes són les paraules de la demostració, instal·lades amb el Vocora; aquí no es poden modificar.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>No es pot escriure a %1, per això aquí no es poden desar els canvis.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Voleu copiar els fitxers de paraules i els sons a la vostra carpeta pròpia del Vocora, %1, i continuar-hi? No se substituirà res del que ja hi tingueu.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Voleu crear la vostra carpeta pròpia del Vocora, %1, amb una còpia dels fitxers de paraules, dels sons i del config.cfg, i continuar-hi? A partir d&apos;aleshores, el Vocora s&apos;iniciarà allà des del menú.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>No s&apos;ha creat la vostra carpeta pròpia del Vocora: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>No s&apos;ha pogut crear la vostra carpeta pròpia del Vocora: %1.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>No és un so WAV: el bloc de format està truncat.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>No és un so WAV que el Vocora pugui llegir: té massa blocs.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>No es pot llegir el fitxer fins al final.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>No és un so WAV: les mostres són abans del seu format.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>No és un so WAV: no té bloc de format.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>No és un so WAV: no té mostres.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Un so WAV amb %1 canals, que el Vocora no pot reproduir.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Una freqüència de mostratge de %1 Hz, que cap dispositiu de so no reprodueix (de %2 a %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Un format WAV comprimit o poc habitual, que el Vocora no pot reproduir.</translation>
    </message>
    <message>
        <source>Not a WAV sound.</source>
        <translation>No és un so WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>No és un so WAV que el Vocora pugui llegir: la mida del quadre no concorda amb el format.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>S&apos;ha aturat la lectura.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>El fitxer declara entitats pròpies (&lt;!DOCTYPE ... [...]&gt;), que un fitxer de vocabulari no necessita mai, per això no es llegeix.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Una etiqueta té més de %1 atributs, més que cap fitxer de vocabulari, per això no es llegeix el fitxer.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>El fitxer està escrit en la codificació %1, en la qual el Vocora no llegeix fitxers de vocabulari.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Hi ha elements imbricats a més de %1 nivells de profunditat.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Una paraula té més de %1 caràcters.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línia %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Llengua %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>El fitxer conté més de %1 MB de text.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>és massa gran per a la memòria que queda</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>l&apos;edició de la paraula</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>l&apos;eliminació del parell</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>l&apos;eliminació dels parells</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>el moviment amunt</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>el moviment avall</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>l&apos;ordenació per la llista A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>l&apos;ordenació per la llista B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>l&apos;eliminació de la paraula i el desplaçament de la llista amunt</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>la inserció de la paraula i el desplaçament de la llista avall</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>un fitxer que no existeix</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>Un altre programa ha modificat %1 des que es va obrir: ara és un enllaç a %2. Voleu substituir %2 per les paraules que es mostren aquí?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>Un altre programa ha modificat %1 des que es va obrir. Voleu substituir-lo per les paraules que es mostren aquí?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Voleu tornar a obrir tots dos fitxers tal com són ara? Es perdrien les paraules canviades aquí des de l&apos;últim desament; si no, es queden aquí, sense desar.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 ja està obert en un altre words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 i %2 ja estan oberts en un altre words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Podeu continuar aquí: abans de cada desament, aquest words.exe comprova que cap dels dos fitxers no hagi canviat des que els va llegir i, si n&apos;ha canviat algun, no desa res i ofereix tornar-los a llegir.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>Un altre programa ha modificat %1 al disc des que es va obrir.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>Un altre programa ha modificat %1 al disc des que es van obrir.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Voleu tornar a obrir tots dos fitxers tal com són ara?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>No queda prou memòria per ordenar %1 parells; es manté l&apos;ordre que tenen.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 paraula</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln paraula</numerusform>
            <numerusform>%Ln paraules</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Les llistes no concorden: %1 té %2 i %3 té %4, de manera que 1 fila té paraula només en un costat. Està marcada amb «!». Escriviu la paraula que falta, elimineu la fila o, allà on a una llista li falti o li sobri una línia, corregiu-ho amb %5 o %6 a la primera paraula fora de lloc.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Les llistes no concorden: %1 té %2 i %3 té %4, de manera que %n fila té paraula només en un costat. Està marcada amb «!». Escriviu la paraula que falta, elimineu la fila o, allà on a una llista li falti o li sobri una línia, corregiu-ho amb %5 o %6 a la primera paraula fora de lloc.</numerusform>
            <numerusform>Les llistes no concorden: %1 té %2 i %3 té %4, de manera que %n files tenen paraula només en un costat. Estan marcades amb «!». Escriviu les paraules que falten, elimineu aquestes files o, allà on a una llista li falti o li sobri una línia, corregiu-ho amb %5 o %6 a la primera paraula fora de lloc.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>A %1 no hi ha cap config.cfg que indiqui dos fitxers de paraules. Creeu-ne dos amb Fitxer &gt; Nous fitxers de paraules, obriu-ne dos amb Fitxer &gt; Obre fitxers de paraules o importeu parells amb Fitxer &gt; Importa.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Totes dues llistes són el fitxer %1, per això no es poden desar els canvis.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: el camí és més llarg del que permet el sistema, per això el fitxer no es pot llegir ni desar.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 existeix però no es pot llegir; no se substituirà.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>Un altre programa ha modificat %1 des que es va obrir, de manera que si només es desés %2, els dos fitxers deixarien de concordar. No s&apos;ha desat res.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 fila té paraula només en un costat, de manera que els dos fitxers no concordaran. Voleu desar igualment?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n fila té paraula només en un costat, de manera que els dos fitxers no concordaran. Voleu desar igualment?</numerusform>
            <numerusform>%n files tenen paraula només en un costat, de manera que els dos fitxers no concordaran. Voleu desar igualment?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: el camí és més llarg del que permet el sistema, per això no es pot desar. No s&apos;ha desat res.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 existeix però no es pot llegir, per això no se substitueix. No s&apos;ha desat res.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 està escrit en %2, que no pot conservar la paraula «%3» tal com és. Voleu desar %1 en UTF-8?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Totes dues llistes són el mateix fitxer, de manera que desar-ne una canviaria l&apos;altra. No s&apos;ha desat res.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>No s&apos;ha desat res.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>No s&apos;ha desat res: un fitxer no s&apos;ha pogut substituir després d&apos;haver substituït l&apos;altre, per això s&apos;ha restaurat aquest, i tots dos fitxers són com eren.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>No s&apos;han desat tots dos fitxers.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No es pot llegir %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 és massa gran per a la memòria que queda, per això no s&apos;ha importat.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 i %2 són massa grans per a la memòria que queda, per això no s&apos;han obert. Les paraules que es mostren no canvien.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Primer seleccioneu una llengua</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcte</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecte</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Incorrecte. Pista: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Amaga</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>No hi ha parells de paraules per fer la prova. Comproveu els fitxers de paraules del config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Incorrecte: la resposta era «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 correctes, és a dir, un %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Malament, us cal practicar MOLT més</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Malament, heu de practicar més</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Acceptable, però hauríeu de practicar més</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Bé.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Perfecte!</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultats</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 amb BOM</translation>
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
        <translation>Un camí no pot contenir cap salt de línia.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Un camí no pot acabar amb un retorn de carro: el Vocora l&apos;ometria.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Un camí no pot contenir el caràcter NUL.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>Llista A</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>Llista B</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora, versió %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Repàs de mots</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Prova del Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Tanca la finestra de la prova. Amb Maj+Tab aneu a Comença.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Amb Maj+Tab aneu al camp de la resposta.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>No hi ha cap config.cfg en aquesta carpeta</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>El config.cfg no indica cap fitxer de paraules</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No es pot llegir %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 està buit</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>El config.cfg indica un programa per obrir en iniciar:

%1

Si l&apos;obriu, s&apos;executarà, i un programa pot canviar qualsevol cosa d&apos;aquest ordinador. Voleu executar-lo?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Pràctica del Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Una paraula triada aquí és la pregunta, i la resposta és de la llista B. Un clic us porta al camp de la resposta; amb el teclat, hi arribeu prement Tab tres vegades més.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Una paraula triada aquí és la pregunta, i la resposta és de la llista A. Un clic us porta al camp de la resposta; amb el teclat, hi arribeu prement Tab dues vegades més.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Cap pregunta. Trieu una paraula de la llista A o de la llista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Pregunta: %1. Resposta de la llista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Pregunta: %1. Resposta de la llista A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Respostes correctes: %1. Respostes incorrectes: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Cap pregunta. Premeu Comença per començar la prova.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Configuració del Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Fitxer de paraules A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Fitxers de paraules (*.txt);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Trieu el fitxer de paraules A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Fitxer de paraules B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Trieu el fitxer de paraules B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>So de resposta correcta</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Sons WAV (*.wav);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Trieu el so de resposta correcta</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>So de resposta incorrecta</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Trieu el so de resposta incorrecta</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Fitxer d&apos;inici</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Trieu el fitxer d&apos;inici</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Configuració del Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Fitxers de paraules</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Quan s&apos;inicia el Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Desa i inicia el Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Fitxer de configuració: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Tria…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprodueix</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>No es pot llegir el config.cfg, per això no se substituirà.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Encara no hi ha cap config.cfg aquí: es crearà en desar.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Els canvis encara no s&apos;han desat.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>El config.cfg ja no es pot llegir, per això no s&apos;ha substituït.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>Un altre programa ha modificat el config.cfg des que es va obrir. Voleu desar-hi els paràmetres canviats aquí? Els altres conserven el que hi ha ara al fitxer.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>Un altre programa ha eliminat el config.cfg des que es va obrir. Voleu tornar-lo a crear amb la configuració que es mostra aquí?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>No es pot llegir el config.cfg, per això no s&apos;ha substituït.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>No hi ha canvis per desar.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>S&apos;ha desat a la vostra carpeta pròpia del Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>La vostra carpeta pròpia del Vocora ja té un config.cfg propi. Voleu substituir-lo per aquesta configuració?</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>No s&apos;ha pogut desar %1: %2. El fitxer del disc no s&apos;ha modificat.</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>No s&apos;ha desat: %1: %2</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>S&apos;ha desat.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>La configuració s&apos;ha desat, però el Vocora no s&apos;ha trobat al costat d&apos;aquest programa, a la seva instal·lació, en aquesta carpeta ni al PATH, per això no s&apos;ha iniciat.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>La configuració s&apos;ha desat, però el Vocora no s&apos;ha pogut iniciar: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>La configuració té canvis sense desar.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Voleu desar-los al config.cfg abans de tancar?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg està escrit en %1, que no pot conservar «%2» tal com és. Voleu desar config.cfg en UTF-8?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importa parells</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Valors separats (full de càlcul)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Targetes (anvers, tabulació, revers)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Fitxer de vocabulari (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Llengües:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>La primera línia conté capçaleres, no paraules</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fitxer:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Llegeix com a:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Afegeix els parells després dels de la taula</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Substitueix tots els parells de la taula</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>S&apos;està llegint el fitxer…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Aquest fitxer no es pot llegir com a fitxer de vocabulari: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Aquest fitxer només té una llengua: %1. El Vocora forma parells amb les paraules de dues llengües, per això no hi ha res per importar.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Aquest fitxer no indica cap llengua, per això no hi ha res per importar.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Trieu dues llengües diferents.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 parell per importar.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n parell per importar.</numerusform>
            <numerusform>%n parells per importar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Camps separats per %1.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulació</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punt i coma</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>Es descarta 1 entrada que no té totes dues paraules.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>Es descarta %n entrada que no té totes dues paraules.</numerusform>
            <numerusform>Es descarten %n entrades que no tenen totes dues paraules.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>Es descarta 1 línia que no té dues paraules.</translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>Es descarta %n línia que no té dues paraules.</numerusform>
            <numerusform>Es descarten %n línies que no tenen dues paraules.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(sense paraula)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Aquesta paraula no té equivalent a la llista B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Aquesta paraula no té equivalent a la llista A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Anomena i desa els fitxers de paraules</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nous fitxers de paraules</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Desa totes dues llistes com a fitxers nous:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Crea dos fitxers de paraules nous i buits, un per a cada llista. La línia n del primer i la línia n del segon formen un parell.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Tria…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Fitxer de la llista A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Fitxer de la llista B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Desa&apos;ls tots dos en UTF-8 (si no, cadascun conserva la seva codificació)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Carpeta per als fitxers de paraules</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Editor de paraules del Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>una paraula de qualsevol de les dues llistes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Obre una &amp;carpeta...</translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>&amp;Obre fitxers de paraules...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nous fitxers de paraules...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Anomena i desa...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Desa i inicia el &amp;Vocora</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Desa i inicia</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Desa i inicia el Vocora</translation>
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
        <translation>&amp;Exporta separat per tabulacions...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refés</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Afe&amp;geix un parell</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Elimina els parells</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Mou a&amp;munt</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mou a&amp;vall</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Insereix una paraula i desplaça la llista avall</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Elimina la &amp;paraula i desplaça la llista amunt</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Ordena per la llista &amp;A</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Ordena per la llista &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Cerca...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Cerca la &amp;següent</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Cerca l&apos;an&amp;terior</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Barra principal</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>No hi ha res per desar: tots dos fitxers ja contenen aquestes paraules.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>S&apos;han desat tots dos fitxers.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>No s&apos;ha pogut iniciar el Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>la importació de %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>No s&apos;han exportat els parells.

%1</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>S&apos;ha exportat 1 parell.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>S&apos;ha exportat %n parell.</numerusform>
            <numerusform>S&apos;han exportat %n parells.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>Afegeix un parell</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No s&apos;ha trobat</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Les llistes de paraules tenen canvis sense desar. Voleu desar-los?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Carpeta amb el config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Fitxer de paraules de la llista A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Fitxer de paraules de la llista B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importa parells</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Parells de paraules (*.csv *.tsv *.txt *.kvtml);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Exporta parells</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Separat per tabulacions (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 parell</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n parell</numerusform>
            <numerusform>%n parells</numerusform>
        </translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Editor de paraules del Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 ja existeix. Voleu substituir-lo per les paraules que es mostren aquí?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 ja existeix. «Nous fitxers de paraules» crea fitxers nous; trieu uns altres noms o obriu-lo amb Fitxer &gt; Obre fitxers de paraules.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>No s&apos;han creat els fitxers de paraules.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Ara treballeu a la vostra carpeta pròpia del Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>A %1 no hi ha cap config.cfg, de manera que el Vocora iniciat allà no mostra cap paraula.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>El config.cfg de %1 no indica cap fitxer de paraules.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>El config.cfg de %1 indica uns altres fitxers de paraules: %2 i %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Voleu que el config.cfg indiqui %1 i %2, perquè el Vocora els mostri?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Voleu crear un config.cfg nou que indiqui %1 i %2, perquè el Vocora els mostri?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>El config.cfg no s&apos;ha modificat: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>El config.cfg no s&apos;ha modificat.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>Ara el config.cfg indica els fitxers de paraules.</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (camí massa llarg)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (no es pot llegir)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (fitxer nou)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfés %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refés %1</translation>
    </message>
</context>
</TS>
