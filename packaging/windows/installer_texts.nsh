; The installer's own texts in each language Vocora speaks; NSIS's language
; files give the rest. The installer takes the language of Windows' display
; language, English where it has none of these.
; $1 is the program's file name.

!macro VOCORA_TEXTS LANGUAGE RUNNING LEFT
  LangString ProgramRunning ${LANG_${LANGUAGE}} "${RUNNING}"
  LangString FilesLeft ${LANG_${LANGUAGE}} "${LEFT}"
!macroend

!insertmacro VOCORA_TEXTS ENGLISH \
  "Vocora's program $1 is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry." \
  "Some of Vocora's files in $INSTDIR could not be removed. Close every Vocora program and run the uninstaller again."
!insertmacro VOCORA_TEXTS GERMAN \
  "Das Vocora-Programm $1 läuft aus $INSTDIR.$\r$\n$\r$\nSchließen Sie es und wählen Sie dann „Wiederholen“." \
  "Einige Dateien von Vocora in $INSTDIR konnten nicht entfernt werden. Schließen Sie alle Vocora-Programme und starten Sie die Deinstallation erneut."
!insertmacro VOCORA_TEXTS FRENCH \
  "Le programme $1 de Vocora s’exécute depuis $INSTDIR.$\r$\n$\r$\nFermez-le, puis choisissez Réessayer." \
  "Certains fichiers de Vocora dans $INSTDIR n’ont pas pu être supprimés. Fermez tous les programmes de Vocora et relancez la désinstallation."
!insertmacro VOCORA_TEXTS SPANISH \
  "El programa $1 de Vocora se está ejecutando desde $INSTDIR.$\r$\n$\r$\nCiérrelo y elija Reintentar." \
  "No se pudieron quitar algunos archivos de Vocora en $INSTDIR. Cierre todos los programas de Vocora y vuelva a ejecutar el desinstalador."
!insertmacro VOCORA_TEXTS ITALIAN \
  "Il programma $1 di Vocora è in esecuzione da $INSTDIR.$\r$\n$\r$\nChiudilo, poi scegli Riprova." \
  "Non è stato possibile rimuovere alcuni file di Vocora in $INSTDIR. Chiudi tutti i programmi di Vocora ed esegui di nuovo la disinstallazione."
!insertmacro VOCORA_TEXTS PORTUGUESEBR \
  "O programa $1 do Vocora está em execução a partir de $INSTDIR.$\r$\n$\r$\nFeche-o e escolha Repetir." \
  "Não foi possível remover alguns arquivos do Vocora em $INSTDIR. Feche todos os programas do Vocora e execute o desinstalador novamente."
!insertmacro VOCORA_TEXTS DUTCH \
  "Het Vocora-programma $1 draait vanuit $INSTDIR.$\r$\n$\r$\nSluit het en kies daarna Opnieuw." \
  "Sommige bestanden van Vocora in $INSTDIR konden niet worden verwijderd. Sluit alle Vocora-programma's en voer het verwijderprogramma opnieuw uit."
!insertmacro VOCORA_TEXTS POLISH \
  "Program Vocora $1 jest uruchomiony z folderu $INSTDIR.$\r$\n$\r$\nZamknij go, a następnie wybierz Ponów próbę." \
  "Nie udało się usunąć niektórych plików Vocora z folderu $INSTDIR. Zamknij wszystkie programy Vocora i ponownie uruchom dezinstalator."
!insertmacro VOCORA_TEXTS RUSSIAN \
  "Программа Vocora $1 запущена из $INSTDIR.$\r$\n$\r$\nЗакройте её и нажмите «Повтор»." \
  "Не удалось удалить некоторые файлы Vocora в $INSTDIR. Закройте все программы Vocora и снова запустите программу удаления."
!insertmacro VOCORA_TEXTS UKRAINIAN \
  "Програма Vocora $1 запущена з $INSTDIR.$\r$\n$\r$\nЗакрийте її та натисніть «Повторити»." \
  "Не вдалося видалити деякі файли Vocora у $INSTDIR. Закрийте всі програми Vocora і знову запустіть програму видалення."
!insertmacro VOCORA_TEXTS TURKISH \
  "Vocora programı $1, $INSTDIR konumundan çalışıyor.$\r$\n$\r$\nProgramı kapatın, ardından Yeniden Dene'yi seçin." \
  "$INSTDIR içindeki bazı Vocora dosyaları kaldırılamadı. Tüm Vocora programlarını kapatın ve kaldırma programını yeniden çalıştırın."
!insertmacro VOCORA_TEXTS JAPANESE \
  "Vocora のプログラム $1 が $INSTDIR から実行されています。$\r$\n$\r$\nプログラムを閉じてから [再試行] を選んでください。" \
  "$INSTDIR にある Vocora のファイルの一部を削除できませんでした。Vocora のプログラムをすべて閉じてから、アンインストーラーをもう一度実行してください。"
!insertmacro VOCORA_TEXTS SIMPCHINESE \
  "Vocora 的程序 $1 正在从 $INSTDIR 运行。$\r$\n$\r$\n请关闭它，然后选择“重试”。" \
  "无法删除 $INSTDIR 中的部分 Vocora 文件。请关闭所有 Vocora 程序，然后再次运行卸载程序。"
!insertmacro VOCORA_TEXTS ARABIC \
  "البرنامج $1 من Vocora قيد التشغيل من $INSTDIR.$\r$\n$\r$\nأغلقه، ثم اختر «إعادة المحاولة»." \
  "تعذّرت إزالة بعض ملفات Vocora في $INSTDIR. أغلق كل برامج Vocora ثم شغّل برنامج إلغاء التثبيت مرة أخرى."
