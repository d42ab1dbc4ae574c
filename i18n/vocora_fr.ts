<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>est un lien, pas une note d’enregistrement</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>n’est pas un fichier ordinaire, donc pas une note d’enregistrement</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>est plus volumineux qu’une note d’enregistrement ne peut l’être</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>n’est pas une note d’enregistrement de ce programme</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>L’enregistrement de ces fichiers a été interrompu par l’arrêt du programme qui l’effectuait, et il n’a pas pu être terminé maintenant&#xa0;:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Déjà terminé&#xa0;:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Un enregistrement a été interrompu par l’arrêt du programme qui l’effectuait. Il vient d’être terminé&#xa0;; ces fichiers contiennent donc les mots de cet enregistrement et sont alignés entre eux&#xa0;:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>appartient à un autre utilisateur, dans un dossier où seuls les propriétaires peuvent remplacer des fichiers&#xa0;; il n’a donc pas été remplacé</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>a été modifié par un autre programme</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>ne peut pas être enregistré&#xa0;: la note d’enregistrement placée à côté ne peut pas être écrite</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>ne peut pas être écrit</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>désigne des fichiers qu’un enregistrement n’a pas pu créer&#xa0;; rien n’a donc été renommé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas le nom d’un fichier de son dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier préparé pour «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>existe déjà&#xa0;; il n’a donc pas été remplacé</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>est protégé en écriture&#xa0;; il n’a donc pas été remplacé</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>est utilisé par un autre programme&#xa0;; il n’a donc pas été remplacé</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>est la note d’un enregistrement fait par une autre version de Vocora, donc cet enregistrement n’a pas été terminé&#xa0;; ses fichiers sont restés tels quels</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>ne correspond pas à sa propre empreinte, donc l’enregistrement qu’elle décrit n’a pas été terminé&#xa0;; ses fichiers sont restés tels quels</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>est la note d’un enregistrement qui est peut-être encore en cours, car ce dossier ne peut pas verrouiller de fichiers&#xa0;; elle a donc été laissée telle quelle. Elle a été écrite par</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>a été modifié après l’interruption d’un enregistrement de ce fichier, donc cet enregistrement n’a pas été terminé et le fichier reste tel qu’il est maintenant&#xa0;; les mots que cet enregistrement avait pour lui sont conservés dans</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Un enregistrement a été interrompu par l’arrêt du programme qui l’effectuait, et l’un de ses fichiers a changé depuis&#xa0;; il n’a donc pas été terminé, et aucun fichier n’a été perdu&#xa0;:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Ces fichiers ont été laissés tels quels, car un enregistrement de ces fichiers est peut-être encore en cours&#xa0;:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Ces fichiers portent le nom d’une note d’enregistrement, mais aucun enregistrement de ce programme ne peut être terminé avec eux&#xa0;; ils ont donc été laissés tels quels&#xa0;:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Le dossier de ces fichiers ne peut pas les verrouiller (par exemple un dossier réseau dont le service de verrouillage ne fonctionne pas)&#xa0;; un autre programme qui les modifie, ou un enregistrement encore en cours, ne peut donc pas être remarqué. Ici, un enregistrement vérifie les fichiers juste avant de les remplacer, et un démarrage laisse tel quel un enregistrement qui est peut-être encore en cours.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>À propos de Vocora</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Masque ou affiche la liste A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Masque ou affiche la liste B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Mauvaises réponses</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>À propos de Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Se tester</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listes de mots</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>justes</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>fausses</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Remarque&#xa0;: le chemin commence ou se termine par un espace.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 ligne.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n ligne.</numerusform>
            <numerusform>%n lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Son WAV de %1&#xa0;s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Le chemin est plus long que le système ne l’autorise&#xa0;; aucun programme ne peut donc l’ouvrir.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Ceci est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Ceci n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>Le son WAV ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Aucun fichier choisi.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Le fichier ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Aucun son choisi&#xa0;: Vocora émet un bip à la place.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora émet un bip à la place.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Aucun&#xa0;: rien ne s’ouvre au démarrage de Vocora.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Le dossier s’ouvre au démarrage de Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>S’ouvre au démarrage de Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 ligne, mais le fichier de mots B en a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n ligne, mais le fichier de mots B en a %1.</numerusform>
            <numerusform>%n lignes, mais le fichier de mots B en a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 ligne, mais le fichier de mots A en a %1. Les lignes forment des paires ligne à ligne&#xa0;: les deux fichiers doivent donc en avoir autant.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n ligne, mais le fichier de mots A en a %1. Les lignes forment des paires ligne à ligne&#xa0;: les deux fichiers doivent donc en avoir autant.</numerusform>
            <numerusform>%n lignes, mais le fichier de mots A en a %1. Les lignes forment des paires ligne à ligne&#xa0;: les deux fichiers doivent donc en avoir autant.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>C’est un programme&#xa0;: Vocora demande avant de l’exécuter au démarrage.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Ce sont les mots de la démo, installés avec Vocora&#xa0;; ils ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Il n’y a pas de dossier personnel où créer votre propre dossier Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 n’existe plus&#xa0;; ses fichiers ne peuvent donc pas être copiés dans votre propre dossier Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Ce sont les mots de la démo, installés avec Vocora&#xa0;; ils ne peuvent pas être modifiés ici.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>Impossible d’écrire dans %1&#xa0;; les modifications ne peuvent donc pas être enregistrées ici.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Copier les fichiers de mots et les sons dans votre propre dossier Vocora, %1, et continuer là-bas&#xa0;? Rien de ce qui vous appartient n’y sera remplacé.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Créer votre propre dossier Vocora, %1, avec une copie des fichiers de mots, des sons et de config.cfg, et continuer là-bas&#xa0;? Lancé depuis le menu, Vocora démarrera désormais dans ce dossier.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Votre propre dossier Vocora n’a pas été créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Votre propre dossier Vocora n’a pas pu être créé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>ne peut pas être créé</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 est un dossier, pas un fichier de mots.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Aucun fichier de mots n’est indiqué.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>Ce n’est pas un son WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Ce n’est pas un son WAV lisible par Vocora&#xa0;: trop de blocs.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Le fichier ne peut pas être lu jusqu’au bout.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>Ce n’est pas un son WAV&#xa0;: son bloc de format est tronqué.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>Ce n’est pas un son WAV&#xa0;: les échantillons précèdent leur format.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>Ce n’est pas un son WAV&#xa0;: il n’a pas de bloc de format.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>Ce n’est pas un son WAV&#xa0;: il ne contient aucun échantillon.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Un son WAV à %1 canaux, que Vocora ne peut pas lire.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Une fréquence d’échantillonnage de %1&#xa0;Hz, qu’aucun périphérique audio ne lit (%2 à %3&#xa0;Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Un format WAV compressé ou inhabituel, que Vocora ne peut pas lire.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Ce n’est pas un son WAV lisible par Vocora&#xa0;: la taille de ses trames ne correspond pas à son format.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lecture a été interrompue.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Le fichier déclare ses propres entités (&lt;!DOCTYPE ... [...]&gt;), dont un fichier de vocabulaire n’a jamais besoin&#xa0;; il n’est donc pas lu.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Une balise a plus de %1 attributs, plus qu’aucun fichier de vocabulaire n’en a&#xa0;; le fichier n’est donc pas lu.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Le fichier est écrit dans l’encodage %1, dans lequel Vocora ne lit pas les fichiers de vocabulaire.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Les éléments sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Un mot dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Langue %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Le fichier contient plus de %1&#xa0;Mo de texte.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>il est trop volumineux pour la mémoire restante</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>la modification du mot</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>la suppression de la paire</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>la suppression des paires</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>le déplacement vers le haut</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>le déplacement vers le bas</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>le tri selon la liste A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>le tri selon la liste B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>la suppression du mot avec remontée de la liste</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>l’insertion d’un mot avec descente de la liste</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture&#xa0;: c’est maintenant un lien vers %2. Remplacer %2 par les mots affichés ici&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Le remplacer par les mots affichés ici&#xa0;?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Rouvrir les deux fichiers tels qu’ils sont maintenant&#xa0;? Les mots modifiés ici depuis le dernier enregistrement seraient perdus&#xa0;; sinon, ils restent ici, non enregistrés.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 est déjà ouvert dans un autre words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 et %2 sont déjà ouverts dans un autre words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Vous pouvez continuer ici&#xa0;: avant chaque enregistrement, ce words.exe vérifie qu’aucun des deux fichiers n’a été modifié depuis qu’il les a lus&#xa0;; si l’un l’a été, il n’enregistre rien et propose de les relire.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 a été modifié sur le disque par un autre programme depuis son ouverture.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1 ont été modifiés sur le disque par un autre programme depuis leur ouverture.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Rouvrir les deux fichiers tels qu’ils sont maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>La mémoire restante ne suffit pas pour trier %1 paires&#xa0;; elles gardent leur ordre.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln mot</numerusform>
            <numerusform>%Ln mots</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Les listes ne sont pas alignées&#xa0;: %1 contient %2 et %3 contient %4&#xa0;; 1 ligne n’a donc de mot que d’un seul côté. Elle est marquée d’un «&#xa0;!&#xa0;». Saisissez le mot manquant, supprimez la ligne ou, là où une liste a perdu ou gagné une ligne, corrigez-la avec %5 ou %6 sur le premier mot décalé.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Les listes ne sont pas alignées&#xa0;: %1 contient %2 et %3 contient %4&#xa0;; %n ligne n’a donc de mot que d’un seul côté. Elle est marquée d’un «&#xa0;!&#xa0;». Saisissez le mot manquant, supprimez la ligne ou, là où une liste a perdu ou gagné une ligne, corrigez-la avec %5 ou %6 sur le premier mot décalé.</numerusform>
            <numerusform>Les listes ne sont pas alignées&#xa0;: %1 contient %2 et %3 contient %4&#xa0;; %n lignes n’ont donc de mot que d’un seul côté. Elles sont marquées d’un «&#xa0;!&#xa0;». Saisissez les mots manquants, supprimez ces lignes ou, là où une liste a perdu ou gagné une ligne, corrigez-la avec %5 ou %6 sur le premier mot décalé.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>Il n’y a dans %1 aucun config.cfg désignant deux fichiers de mots. Créez-en deux avec Fichier &gt; Nouveaux fichiers de mots, ouvrez-en deux avec Fichier &gt; Ouvrir des fichiers de mots, ou importez des paires avec Fichier &gt; Importer.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Les deux listes sont le fichier %1&#xa0;; les modifications ne peuvent donc pas être enregistrées.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1&#xa0;: le chemin est plus long que le système ne l’autorise&#xa0;; le fichier ne peut donc être ni lu ni enregistré.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 existe mais ne peut pas être lu&#xa0;; il ne sera pas remplacé.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture&#xa0;; si %2 était enregistré seul, les deux fichiers ne seraient donc plus alignés. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 ligne n’a de mot que d’un seul côté&#xa0;; les deux fichiers ne seront donc pas alignés. Enregistrer quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n ligne n’a de mot que d’un seul côté&#xa0;; les deux fichiers ne seront donc pas alignés. Enregistrer quand même&#xa0;?</numerusform>
            <numerusform>%n lignes n’ont de mot que d’un seul côté&#xa0;; les deux fichiers ne seront donc pas alignés. Enregistrer quand même&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1&#xa0;: le chemin est plus long que le système ne l’autorise&#xa0;; il ne peut donc pas être enregistré. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 existe mais ne peut pas être lu&#xa0;; il n’est donc pas remplacé. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 est écrit en %2, qui ne peut pas conserver le mot «&#xa0;%3&#xa0;» tel quel. Enregistrer plutôt %1 en UTF-8&#xa0;?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Les deux listes sont le même fichier&#xa0;: enregistrer l’une modifierait l’autre. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Rien n’a été enregistré.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Rien n’a été enregistré&#xa0;: un fichier n’a pas pu être remplacé alors que l’autre l’avait été&#xa0;; celui-ci a donc été remis en place, et les deux fichiers sont tels qu’ils étaient.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Les fichiers n’ont pas été enregistrés tous les deux.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 est trop volumineux pour la mémoire restante&#xa0;; il n’a donc pas été importé.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 et %2 sont trop volumineux pour la mémoire restante&#xa0;; ils n’ont donc pas été ouverts. Les mots affichés sont inchangés.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Veuillez d’abord choisir une langue</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Faux. Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Il n’y a aucune paire de mots à tester. Vérifiez les fichiers de mots indiqués dans config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Faux – il fallait répondre «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 justes, soit %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Insuffisant, il vous faut BEAUCOUP plus d’entraînement</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Insuffisant, vous devez vous entraîner davantage</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Passable, vous devriez vous entraîner davantage</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Bien.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Parfait&#xa0;!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 avec BOM</translation>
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
        <translation>Un chemin ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Un chemin ne peut pas se terminer par un retour chariot&#xa0;: Vocora le supprimerait.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Un chemin ne peut pas contenir de caractère NUL.</translation>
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
        <translation>Vocora version %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Exerciseur</translation>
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
        <translation>Ferme la fenêtre du test. Maj+Tab vous amène à Démarrer.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Maj+Tab vous amène au champ de réponse.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Pas de config.cfg dans ce dossier</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg ne désigne aucun fichier de mots</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg indique un programme à ouvrir au démarrage&#xa0;:

%1

L’ouvrir revient à l’exécuter, et un programme peut tout modifier sur cet ordinateur. L’exécuter&#xa0;?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Entraînement Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Un mot choisi ici devient la question, la réponse est dans la liste B. Un clic vous amène au champ de réponse ; au clavier, il est à trois appuis sur Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Un mot choisi ici devient la question, la réponse est dans la liste A. Un clic vous amène au champ de réponse ; au clavier, il est à deux appuis sur Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Aucune question. Choisissez un mot dans la liste A ou la liste B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Question : %1. Réponse dans la liste B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Question : %1. Réponse dans la liste A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Bonnes réponses : %1. Mauvaises réponses : %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 sur %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Aucune question. Appuyez sur Démarrer pour commencer le test.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Paramètres de Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Fichier de mots A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Fichiers de mots (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Choisir le fichier de mots A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Fichier de mots B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Choisir le fichier de mots B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Son de bonne réponse</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Sons WAV (*.wav);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Choisir le son de bonne réponse</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Son de mauvaise réponse</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Choisir le son de mauvaise réponse</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Fichier de démarrage</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Choisir le fichier de démarrage</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Paramètres de Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Fichiers de mots</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Au démarrage de Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Enregistrer et lancer Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Fichier de paramètres&#xa0;: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg ne peut pas être lu&#xa0;; il ne sera donc pas remplacé.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Il n’y a pas encore de config.cfg ici&#xa0;: l’enregistrement le créera.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Modifications pas encore enregistrées.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg ne peut pas être lu&#xa0;; il n’a donc pas été remplacé.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Aucune modification à enregistrer.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Enregistré dans votre propre dossier Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Votre propre dossier Vocora a déjà son propre config.cfg. Le remplacer par ces paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg ne peut plus être lu&#xa0;; il n’a donc pas été remplacé.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg a été modifié par un autre programme depuis son ouverture. Y enregistrer les paramètres modifiés ici&#xa0;? Les autres paramètres gardent la valeur que le fichier contient maintenant.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg a été supprimé par un autre programme depuis son ouverture. Le recréer avec les paramètres affichés ici&#xa0;?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Non enregistré&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 n’a pas pu être enregistré&#xa0;: %2. Le fichier sur le disque n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Les paramètres sont enregistrés, mais Vocora n’a été trouvé ni à côté de ce programme, ni dans son installation, ni dans ce dossier, ni dans le PATH&#xa0;; il n’a donc pas été lancé.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Les paramètres sont enregistrés, mais Vocora n’a pas pu être lancé&#xa0;: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Les paramètres comportent des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Les enregistrer dans config.cfg avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg est écrit en %1, qui ne peut pas conserver «&#xa0;%2&#xa0;» tel quel. Enregistrer plutôt config.cfg en UTF-8&#xa0;?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importer des paires</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Valeurs séparées (tableur)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Fiches de révision (recto, tabulation, verso)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Fichier de vocabulaire (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Langues&#xa0;:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>La première ligne contient des en-têtes, pas des mots</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Lire en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Ajouter les paires après celles du tableau</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Remplacer toutes les paires du tableau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Ce fichier ne peut pas être lu comme fichier de vocabulaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Ce fichier n’a qu’une langue&#xa0;: %1. Vocora associe par paires les mots de deux langues&#xa0;; il n’y a donc rien à importer.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Ce fichier n’indique aucune langue&#xa0;; il n’y a donc rien à importer.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Choisissez deux langues différentes.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 paire à importer.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Séparateur de champs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>1 entrée à laquelle il manque un mot est ignorée.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>1 ligne sans deux mots est ignorée.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n paire à importer.</numerusform>
            <numerusform>%n paires à importer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>%n entrée à laquelle il manque un mot est ignorée.</numerusform>
            <numerusform>%n entrées auxquelles il manque un mot sont ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>%n ligne sans deux mots est ignorée.</numerusform>
            <numerusform>%n lignes sans deux mots sont ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(aucun mot)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Ce mot n’a pas de correspondant dans la liste B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Ce mot n’a pas de correspondant dans la liste A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Enregistrer les fichiers de mots sous</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nouveaux fichiers de mots</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Enregistrer les deux listes comme nouveaux fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Créer deux nouveaux fichiers de mots vides, un pour chaque liste. La ligne n du premier et la ligne n du second forment une paire.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Fichier de la liste A&#xa0;:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Fichier de la liste B&#xa0;:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Enregistrer les deux en UTF-8 (sinon chacun garde son encodage)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Dossier des fichiers de mots</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Mots de Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>un mot dans l’une ou l’autre liste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Ouvrir un &amp;dossier...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nouveaux fichiers de mots...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Enregistrer et lancer &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>Exporter en texte &amp;tabulé...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>A&amp;jouter une paire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Insérer un mot, descendre la liste</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Supprimer le mo&amp;t, remonter la liste</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Trier selon la liste &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Re&amp;chercher...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le s&amp;uivant</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Barre principale</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Rien à enregistrer&#xa0;: les deux fichiers contiennent déjà ces mots.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Les deux fichiers ont été enregistrés.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Impossible de lancer Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>l’importation de %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Les paires n’ont pas été exportées.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>l’ajout d’une paire</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Les listes de mots comportent des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Dossier contenant config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Fichier de mots de la liste A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Fichier de mots de la liste B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importer des paires</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Paires de mots (*.csv *.tsv *.txt *.kvtml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Exporter les paires</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Texte tabulé (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paire</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Mots de Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 existe déjà. Le remplacer par les mots affichés ici&#xa0;?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 existe déjà. «&#xa0;Nouveaux fichiers de mots&#xa0;» crée de nouveaux fichiers&#xa0;; choisissez d’autres noms ou ouvrez-le avec Fichier &gt; Ouvrir des fichiers de mots.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Les fichiers de mots n’ont pas été créés.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Vous êtes maintenant dans votre propre dossier Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>Il n’y a pas de config.cfg dans %1&#xa0;; Vocora lancé depuis ce dossier n’affichera donc aucun mot.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>Le config.cfg de %1 ne désigne aucun fichier de mots.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>Le config.cfg de %1 désigne d’autres fichiers de mots&#xa0;: %2 et %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Inscrire %1 et %2 dans config.cfg pour que Vocora les affiche&#xa0;?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Créer un nouveau config.cfg désignant %1 et %2 pour que Vocora les affiche&#xa0;?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg n’a pas été modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg n’a pas été modifié.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg désigne maintenant les fichiers de mots.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 paire exportée.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n paire exportée.</numerusform>
            <numerusform>%n paires exportées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Ouvrir des &amp;fichiers de mots...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Enregistrer et lancer</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Enregistrer et lancer Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Supprimer les paires</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Trier selon la &amp;liste A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (chemin trop long)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (illisible)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (nouveau fichier)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
</TS>
