<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>es un enlace, no una nota de guardado</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>no es un archivo normal, así que no es una nota de guardado</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>es más grande de lo que puede ser una nota de guardado</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>no es una nota de guardado de este programa</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Un guardado de estos archivos quedó interrumpido porque terminó el programa que lo hacía, y ahora no se ha podido completar:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Ya completado:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Un guardado quedó interrumpido porque terminó el programa que lo hacía. Ahora se ha completado, así que estos archivos contienen las palabras de ese guardado y están alineados entre sí:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>pertenece a otro usuario y está en una carpeta donde solo los propietarios pueden reemplazar archivos, así que no se reemplazó</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>ha sido modificado por otro programa</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>no se puede guardar: no se puede escribir la nota de guardado que va junto a él</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>nombra archivos que un guardado no puede haber creado, así que no se renombró nada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>«%1» no es el nombre de un archivo de su carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>«%1» no es un archivo preparado para «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>no se puede reemplazar</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>ya existe, así que no se reemplazó</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>está protegido contra escritura, así que no se reemplazó</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>lo está usando otro programa, así que no se reemplazó</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>es la nota de un guardado de otra versión de Vocora, así que ese guardado no se completó; sus archivos siguen como quedaron</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>no coincide con su propia huella, así que el guardado que anota no se completó; sus archivos siguen como quedaron</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>es la nota de un guardado que quizá siga en marcha, ya que esta carpeta no puede bloquear archivos, así que no se tocó; la escribió</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>cambió después de que se interrumpiera un guardado suyo, así que ese guardado no se completó y el archivo sigue como está ahora; las palabras que ese guardado tenía para él se conservan en</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Un guardado quedó interrumpido porque terminó el programa que lo hacía, y uno de sus archivos cambió después, así que no se completó y no se perdió ningún archivo:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Estos archivos se dejaron como están, ya que quizá siga en marcha un guardado de ellos:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Estos archivos tienen el nombre de una nota de guardado, pero ningún guardado de este programa puede completarse con ellos, así que no se tocaron:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>La carpeta de estos archivos no puede bloquearlos (por ejemplo, una carpeta de red cuyo servicio de bloqueo no está en marcha), así que no se puede notar si otro programa los edita o si un guardado sigue en marcha. Un guardado aquí comprueba los archivos justo antes de reemplazarlos, y al iniciarse no se toca un guardado que quizá siga en marcha.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Acerca de Vocora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>¡Empezar!</translation>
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
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>Oculta o muestra la lista A</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>Oculta o muestra la lista B</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Respuestas incorrectas</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Recomenzar</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Acerca de Vocora</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>¡Pruébate!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>aciertos</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>errores</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Nota: la ruta empieza o termina con un espacio.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 fila.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n fila.</numerusform>
            <numerusform>%n filas.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>Sonido WAV de %1 s.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>La ruta es más larga de lo que permite el sistema, así que ningún programa puede abrirla.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Esto es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Esto no es un archivo normal.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>El sonido WAV no contiene muestras.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>No se ha elegido ningún archivo.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>El archivo no contiene filas.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>No se ha elegido ningún sonido: Vocora emite un pitido en su lugar.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora emite un pitido en su lugar.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Ninguno: no se abre nada al iniciar Vocora.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>La carpeta se abre al iniciar Vocora.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Se abre al iniciar Vocora.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 fila, pero el archivo de palabras B tiene %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n fila, pero el archivo de palabras B tiene %1.</numerusform>
            <numerusform>%n filas, pero el archivo de palabras B tiene %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 fila, pero el archivo de palabras A tiene %1. Las filas forman pares línea a línea, así que los dos archivos necesitan el mismo número.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n fila, pero el archivo de palabras A tiene %1. Las filas forman pares línea a línea, así que los dos archivos necesitan el mismo número.</numerusform>
            <numerusform>%n filas, pero el archivo de palabras A tiene %1. Las filas forman pares línea a línea, así que los dos archivos necesitan el mismo número.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Es un programa: Vocora pregunta antes de ejecutarlo al iniciarse.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> No se guardó nada.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Estas son las palabras de la demo, instaladas con Vocora; no se pueden cambiar.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> No hay ninguna carpeta personal en la que crear tu propia carpeta de Vocora.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 ya no existe, así que sus archivos no se pueden copiar a tu propia carpeta de Vocora.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Estas son las palabras de la demo, instaladas con Vocora; no se pueden cambiar aquí.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>No se puede escribir en %1, así que los cambios no se pueden guardar aquí.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>¿Copiar los archivos de palabras y los sonidos a tu propia carpeta de Vocora, %1, y seguir allí? No se reemplaza nada tuyo.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>¿Crear tu propia carpeta de Vocora, %1, con una copia de los archivos de palabras, los sonidos y config.cfg, y seguir allí? A partir de entonces, Vocora se iniciará allí desde el menú.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>No se creó tu propia carpeta de Vocora: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>No se pudo crear tu propia carpeta de Vocora: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 es una carpeta, no un archivo de palabras.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>No se ha indicado ningún archivo de palabras.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>No es un sonido WAV.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>No es un sonido WAV que Vocora pueda leer: demasiados bloques.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>El archivo no se puede leer hasta el final.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>No es un sonido WAV: su bloque de formato está incompleto.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>No es un sonido WAV: las muestras van antes de su formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>No es un sonido WAV: no tiene bloque de formato.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>No es un sonido WAV: no tiene muestras.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>Un sonido WAV con %1 canales, que Vocora no puede reproducir.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>Una frecuencia de muestreo de %1 Hz, que ningún dispositivo de sonido reproduce (de %2 a %3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Un formato WAV comprimido o poco habitual, que Vocora no puede reproducir.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>No es un sonido WAV que Vocora pueda leer: su tamaño de trama no coincide con su formato.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Se detuvo la lectura.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>El archivo declara entidades propias (&lt;!DOCTYPE ... [...]&gt;), algo que un archivo de vocabulario nunca necesita, así que no se lee.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Una etiqueta tiene más de %1 atributos, más que cualquier archivo de vocabulario, así que el archivo no se lee.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>El archivo está escrito en la codificación %1, en la que Vocora no lee archivos de vocabulario.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Hay elementos anidados a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Una palabra tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Idioma %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>El archivo contiene más de %1 MB de texto.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>es demasiado grande para la memoria disponible</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>la edición de la palabra</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>la eliminación del par</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>la eliminación de los pares</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>el movimiento hacia arriba</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>el movimiento hacia abajo</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>la ordenación por la lista A</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>la ordenación por la lista B</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>la eliminación de la palabra con subida de la lista</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>la inserción de una palabra con bajada de la lista</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>un archivo que no existe</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>Otro programa ha modificado %1 desde que se abrió: ahora es un enlace a %2. ¿Reemplazar %2 por las palabras que se muestran aquí?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>Otro programa ha modificado %1 desde que se abrió. ¿Reemplazarlo por las palabras que se muestran aquí?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>¿Volver a abrir los dos archivos tal como están ahora? Se perderían las palabras cambiadas aquí desde el último guardado; si no, se quedan aquí, sin guardar.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 ya está abierto en otro words.exe.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 y %2 ya están abiertos en otro words.exe.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Puedes seguir aquí: antes de cada guardado, este words.exe comprueba que ninguno de los dos archivos haya cambiado desde que los leyó y, si uno ha cambiado, no guarda nada y ofrece volver a leerlos.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>Otro programa ha modificado %1 en el disco desde que se abrió.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>Otro programa ha modificado %1 en el disco desde que se abrieron.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> ¿Volver a abrir los dos archivos tal como están ahora?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>No queda memoria suficiente para ordenar %1 pares; conservan su orden.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln palabra</numerusform>
            <numerusform>%Ln palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Las listas no están alineadas: %1 tiene %2 y %3 tiene %4, así que 1 fila solo tiene palabra en un lado. Está marcada con «!». Escribe la palabra que falta, elimina la fila o, donde una lista haya perdido o ganado una línea, corrígelo con %5 o %6 en la primera palabra desplazada.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Las listas no están alineadas: %1 tiene %2 y %3 tiene %4, así que %n fila solo tiene palabra en un lado. Está marcada con «!». Escribe la palabra que falta, elimina la fila o, donde una lista haya perdido o ganado una línea, corrígelo con %5 o %6 en la primera palabra desplazada.</numerusform>
            <numerusform>Las listas no están alineadas: %1 tiene %2 y %3 tiene %4, así que %n filas solo tienen palabra en un lado. Están marcadas con «!». Escribe las palabras que faltan, elimina esas filas o, donde una lista haya perdido o ganado una línea, corrígelo con %5 o %6 en la primera palabra desplazada.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>En %1 no hay ningún config.cfg que indique dos archivos de palabras. Crea dos con Archivo &gt; Nuevos archivos de palabras, abre dos con Archivo &gt; Abrir archivos de palabras o importa pares con Archivo &gt; Importar.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Las dos listas son el archivo %1, así que los cambios no se pueden guardar.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: la ruta es más larga de lo que permite el sistema, así que el archivo no se puede leer ni guardar.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 existe, pero no se puede leer; no se reemplazará.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>Otro programa ha modificado %1 desde que se abrió, así que, si se guardara solo %2, los dos archivos dejarían de estar alineados. No se guardó nada.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 fila solo tiene palabra en un lado, así que los dos archivos no quedarán alineados. ¿Guardar de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n fila solo tiene palabra en un lado, así que los dos archivos no quedarán alineados. ¿Guardar de todos modos?</numerusform>
            <numerusform>%n filas solo tienen palabra en un lado, así que los dos archivos no quedarán alineados. ¿Guardar de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: la ruta es más larga de lo que permite el sistema, así que no se puede guardar. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 existe, pero no se puede leer, así que no se reemplaza. No se guardó nada.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1 está escrito en %2, que no puede conservar la palabra «%3» tal cual. ¿Guardar %1 en UTF-8 en su lugar?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Las dos listas son el mismo archivo, así que guardar una cambiaría la otra. No se guardó nada.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>No se guardó nada.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>No se guardó nada: un archivo no se pudo reemplazar después de haberse reemplazado el otro, así que este se restauró y los dos archivos están como estaban.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>No se guardaron los dos archivos.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 es demasiado grande para la memoria disponible, así que no se importó.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 y %2 son demasiado grandes para la memoria disponible, así que no se abrieron. Las palabras mostradas no han cambiado.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Primero elige un idioma</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Incorrecto. Pista: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>No hay pares de palabras para el test. Revisa los archivos de palabras de config.cfg.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Incorrecto. La respuesta es «%1»</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 correctas, es decir, un %3&#xa0;%
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>Mal, necesitas practicar MUCHO más</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>Mal, tienes que practicar más</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Aceptable, pero deberías practicar más</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>Bien.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>¡Perfecto!</translation>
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
        <translation>Una ruta no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Una ruta no puede terminar en un retorno de carro: Vocora lo eliminaría.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Una ruta no puede contener un carácter NUL.</translation>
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
        <translation>Vocora versión %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Entrenar léxico</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Prueba de Vocora</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Cierra la ventana de la prueba. Mayús+Tab te lleva a ¡Empezar!</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Mayús+Tab te lleva al campo de respuesta.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>No hay config.cfg en esta carpeta</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg no indica ningún archivo de palabras</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg indica un programa que abrir al iniciar:

%1

Al abrirlo se ejecuta, y un programa puede cambiar cualquier cosa en este equipo. ¿Ejecutarlo?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Práctica de Vocora</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Una palabra elegida aquí es la pregunta; la respuesta está en la lista B. Un clic te lleva al campo de respuesta; con el teclado está a tres pulsaciones de Tab.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Una palabra elegida aquí es la pregunta; la respuesta está en la lista A. Un clic te lleva al campo de respuesta; con el teclado está a dos pulsaciones de Tab.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>No hay pregunta. Elige una palabra en la lista A o en la lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Pregunta: %1. Respuesta de la lista B.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Pregunta: %1. Respuesta de la lista A.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Respuestas correctas: %1. Respuestas incorrectas: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 de %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>No hay pregunta. Pulsa ¡Empezar! para comenzar la prueba.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Configuración de Vocora</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Archivo de palabras A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Archivos de palabras (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Elegir el archivo de palabras A</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Archivo de palabras B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Elegir el archivo de palabras B</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Sonido de acierto</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>Sonidos WAV (*.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Elegir el sonido de acierto</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Sonido de error</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Elegir el sonido de error</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Archivo de inicio</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Elegir el archivo de inicio</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Configuración de Vocora[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Archivos de palabras</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Al iniciar Vocora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Guardar e iniciar Vocora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Archivo de configuración: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg no se puede leer, así que no se reemplazará.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Aquí aún no hay ningún config.cfg: al guardar se creará.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Cambios aún sin guardar.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg no se puede leer, así que no se reemplazó.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>No hay cambios que guardar.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Guardado en tu propia carpeta de Vocora.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Tu propia carpeta de Vocora ya tiene su propio config.cfg. ¿Reemplazarlo por esta configuración?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg ya no se puede leer, así que no se reemplazó.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>Otro programa ha modificado config.cfg desde que se abrió. ¿Guardar en él los valores cambiados aquí? Los demás valores conservan lo que contiene ahora el archivo.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>Otro programa ha eliminado config.cfg desde que se abrió. ¿Crearlo de nuevo con los valores que se muestran aquí?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>No guardado: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>No se pudo guardar %1: %2. El archivo en disco no se modificó.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>La configuración está guardada, pero Vocora no se encontró junto a este programa, en su instalación, en esta carpeta ni en el PATH, así que no se inició.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>La configuración está guardada, pero Vocora no se pudo iniciar: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>La configuración tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>¿Guardarlos en config.cfg antes de cerrar?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg está escrito en %1, que no puede conservar «%2» tal cual. ¿Guardar config.cfg en UTF-8 en su lugar?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Importar pares</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Valores separados (hoja de cálculo)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Tarjetas de estudio (anverso, tabulador, reverso)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Archivo de vocabulario (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>La primera línea contiene encabezados, no palabras</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Leer como:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Añadir los pares después de los de la tabla</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Reemplazar todos los pares de la tabla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Leyendo el archivo…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Este archivo no se puede leer como archivo de vocabulario: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Este archivo tiene un solo idioma: %1. Vocora forma pares con las palabras de dos idiomas, así que no hay nada que importar.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Este archivo no indica ningún idioma, así que no hay nada que importar.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>Elige dos idiomas distintos.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>1 par para importar.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Campos separados por %1.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>Se omite 1 entrada a la que le falta una palabra.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>Se omite 1 línea sin dos palabras.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>%n par para importar.</numerusform>
            <numerusform>%n pares para importar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>Se omite %n entrada a la que le falta una palabra.</numerusform>
            <numerusform>Se omiten %n entradas a las que les falta una palabra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>Se omite %n línea sin dos palabras.</numerusform>
            <numerusform>Se omiten %n líneas sin dos palabras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(sin palabra)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Esta palabra no tiene equivalente en la lista B.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Esta palabra no tiene equivalente en la lista A.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Guardar archivos de palabras como</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Nuevos archivos de palabras</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Guardar las dos listas como archivos nuevos:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Crea dos archivos de palabras nuevos y vacíos, uno para cada lista. La línea n del primero y la línea n del segundo forman un par.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>Archivo de la lista A:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>Archivo de la lista B:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>Guardar ambos en UTF-8 (si no, cada uno conserva su codificación)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Carpeta de los archivos de palabras</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Palabras de Vocora</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>una palabra en cualquiera de las dos listas</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Abrir ca&amp;rpeta...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Nuevos archivos de palabras...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Guardar e iniciar &amp;Vocora</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Exportar separado por tabuladores...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Añadir &amp;par</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>&amp;Insertar palabra, bajar la lista</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Eliminar pa&amp;labra, subir la lista</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>Ordenar por la lista &amp;B</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Bu&amp;scar...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Nada que guardar: los dos archivos ya contienen estas palabras.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Se guardaron los dos archivos.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>No se pudo iniciar Vocora.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>la importación de %1</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Los pares no se exportaron.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>la adición de un par</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No se encontró</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Las listas de palabras tienen cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>Carpeta con config.cfg</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>Archivo de palabras de la lista A</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>Archivo de palabras de la lista B</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Importar pares</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Pares de palabras (*.csv *.tsv *.txt *.kvtml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Exportar pares</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Separado por tabuladores (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Palabras de Vocora</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 ya existe. ¿Reemplazarlo por las palabras que se muestran aquí?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 ya existe. «Nuevos archivos de palabras» crea archivos nuevos; elige otros nombres o ábrelo con Archivo &gt; Abrir archivos de palabras.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>No se crearon los archivos de palabras.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Ahora estás en tu propia carpeta de Vocora.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>No hay ningún config.cfg en %1, así que, si se inicia allí, Vocora no mostrará palabras.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>El config.cfg de %1 no indica ningún archivo de palabras.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>El config.cfg de %1 indica otros archivos de palabras: %2 y %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>¿Indicar %1 y %2 en config.cfg para que Vocora los muestre?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>¿Crear un config.cfg nuevo que indique %1 y %2 para que Vocora los muestre?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>No se ha modificado config.cfg: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>No se ha modificado config.cfg.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg indica ahora los archivos de palabras.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>Se exportó 1 par.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>Se exportó %n par.</numerusform>
            <numerusform>Se exportaron %n pares.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Abrir &amp;archivos de palabras...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Guardar e iniciar</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Guardar e iniciar Vocora</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>&amp;Eliminar pares</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>Ordenar por la lista &amp;A</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar an&amp;terior</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (ruta demasiado larga)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (no se puede leer)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (archivo nuevo)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
</TS>
