; The installer's own texts in each language Vocora speaks; NSIS's language
; files give the rest. The installer takes the language of Windows' display
; language, English where it has none of these.
; $1 is the program's file name.

!macro VOCORA_TEXTS LANGUAGE RUNNING LEFT OTHER
  LangString ProgramRunning ${LANG_${LANGUAGE}} "${RUNNING}"
  LangString FilesLeft ${LANG_${LANGUAGE}} "${LEFT}"
  LangString OtherWay ${LANG_${LANGUAGE}} "${OTHER}"
!macroend

!insertmacro VOCORA_TEXTS ENGLISH \
  "Vocora's program $1 is running from $INSTDIR.$\r$\n$\r$\nClose it, then choose Retry." \
  "Some of Vocora's files in $INSTDIR could not be removed. Close every Vocora program and run the uninstaller again." \
  "Vocora is already installed on this computer the other way (for all users, or for you alone). Uninstall it first, or install it the same way to update it."
!insertmacro VOCORA_TEXTS GERMAN \
  "Das Vocora-Programm $1 läuft aus $INSTDIR.$\r$\n$\r$\nSchließen Sie es und wählen Sie dann „Wiederholen“." \
  "Einige Dateien von Vocora in $INSTDIR konnten nicht entfernt werden. Schließen Sie alle Vocora-Programme und starten Sie die Deinstallation erneut." \
  "Vocora ist auf diesem Computer bereits auf die andere Art installiert (für alle Benutzer oder nur für Sie). Deinstallieren Sie es zuerst, oder installieren Sie es auf dieselbe Art, um es zu aktualisieren."
!insertmacro VOCORA_TEXTS FRENCH \
  "Le programme $1 de Vocora s’exécute depuis $INSTDIR.$\r$\n$\r$\nFermez-le, puis choisissez Réessayer." \
  "Certains fichiers de Vocora dans $INSTDIR n’ont pas pu être supprimés. Fermez tous les programmes de Vocora et relancez la désinstallation." \
  "Vocora est déjà installé sur cet ordinateur de l’autre façon (pour tous les utilisateurs, ou pour vous seul). Désinstallez-le d’abord, ou installez-le de la même façon pour le mettre à jour."
!insertmacro VOCORA_TEXTS SPANISH \
  "El programa $1 de Vocora se está ejecutando desde $INSTDIR.$\r$\n$\r$\nCiérrelo y elija Reintentar." \
  "No se pudieron quitar algunos archivos de Vocora en $INSTDIR. Cierre todos los programas de Vocora y vuelva a ejecutar el desinstalador." \
  "Vocora ya está instalado en este equipo de la otra forma (para todos los usuarios o solo para usted). Desinstálelo primero, o instálelo de la misma forma para actualizarlo."
!insertmacro VOCORA_TEXTS ITALIAN \
  "Il programma $1 di Vocora è in esecuzione da $INSTDIR.$\r$\n$\r$\nChiudilo, poi scegli Riprova." \
  "Non è stato possibile rimuovere alcuni file di Vocora in $INSTDIR. Chiudi tutti i programmi di Vocora ed esegui di nuovo la disinstallazione." \
  "Vocora è già installato su questo computer nell'altro modo (per tutti gli utenti o solo per te). Disinstallalo prima, oppure installalo nello stesso modo per aggiornarlo."
!insertmacro VOCORA_TEXTS PORTUGUESEBR \
  "O programa $1 do Vocora está em execução a partir de $INSTDIR.$\r$\n$\r$\nFeche-o e escolha Repetir." \
  "Não foi possível remover alguns arquivos do Vocora em $INSTDIR. Feche todos os programas do Vocora e execute o desinstalador novamente." \
  "O Vocora já está instalado neste computador da outra forma (para todos os usuários ou só para você). Desinstale-o primeiro, ou instale-o da mesma forma para atualizá-lo."
!insertmacro VOCORA_TEXTS DUTCH \
  "Het Vocora-programma $1 draait vanuit $INSTDIR.$\r$\n$\r$\nSluit het en kies daarna Opnieuw." \
  "Sommige bestanden van Vocora in $INSTDIR konden niet worden verwijderd. Sluit alle Vocora-programma's en voer het verwijderprogramma opnieuw uit." \
  "Vocora is al op de andere manier op deze computer geïnstalleerd (voor alle gebruikers, of alleen voor u). Verwijder het eerst, of installeer het op dezelfde manier om het bij te werken."
!insertmacro VOCORA_TEXTS POLISH \
  "Program Vocora $1 jest uruchomiony z folderu $INSTDIR.$\r$\n$\r$\nZamknij go, a następnie wybierz Ponów próbę." \
  "Nie udało się usunąć niektórych plików Vocora z folderu $INSTDIR. Zamknij wszystkie programy Vocora i ponownie uruchom dezinstalator." \
  "Vocora jest już zainstalowana na tym komputerze w inny sposób (dla wszystkich użytkowników albo tylko dla Ciebie). Najpierw ją odinstaluj albo zainstaluj w ten sam sposób, aby ją zaktualizować."
!insertmacro VOCORA_TEXTS RUSSIAN \
  "Программа Vocora $1 запущена из $INSTDIR.$\r$\n$\r$\nЗакройте её и нажмите «Повтор»." \
  "Не удалось удалить некоторые файлы Vocora в $INSTDIR. Закройте все программы Vocora и снова запустите программу удаления." \
  "Vocora уже установлена на этом компьютере другим способом (для всех пользователей или только для вас). Сначала удалите её или установите тем же способом, чтобы обновить."
!insertmacro VOCORA_TEXTS UKRAINIAN \
  "Програма Vocora $1 запущена з $INSTDIR.$\r$\n$\r$\nЗакрийте її та натисніть «Повторити»." \
  "Не вдалося видалити деякі файли Vocora у $INSTDIR. Закрийте всі програми Vocora і знову запустіть програму видалення." \
  "Vocora вже встановлена на цьому комп’ютері іншим способом (для всіх користувачів або лише для вас). Спершу видаліть її або встановіть тим самим способом, щоб оновити."
!insertmacro VOCORA_TEXTS TURKISH \
  "Vocora programı $1, $INSTDIR konumundan çalışıyor.$\r$\n$\r$\nProgramı kapatın, ardından Yeniden Dene'yi seçin." \
  "$INSTDIR içindeki bazı Vocora dosyaları kaldırılamadı. Tüm Vocora programlarını kapatın ve kaldırma programını yeniden çalıştırın." \
  "Vocora bu bilgisayara zaten diğer şekilde kurulu (tüm kullanıcılar için ya da yalnızca sizin için). Önce onu kaldırın ya da güncellemek için aynı şekilde kurun."
!insertmacro VOCORA_TEXTS JAPANESE \
  "Vocora のプログラム $1 が $INSTDIR から実行されています。$\r$\n$\r$\nプログラムを閉じてから [再試行] を選んでください。" \
  "$INSTDIR にある Vocora のファイルの一部を削除できませんでした。Vocora のプログラムをすべて閉じてから、アンインストーラーをもう一度実行してください。" \
  "Vocora はこのコンピューターに別の方法 (すべてのユーザー用、または自分専用) で既にインストールされています。先にそれをアンインストールするか、更新するには同じ方法でインストールしてください。"
!insertmacro VOCORA_TEXTS SIMPCHINESE \
  "Vocora 的程序 $1 正在从 $INSTDIR 运行。$\r$\n$\r$\n请关闭它，然后选择“重试”。" \
  "无法删除 $INSTDIR 中的部分 Vocora 文件。请关闭所有 Vocora 程序，然后再次运行卸载程序。" \
  "Vocora 已以另一种方式（为所有用户或仅为您）安装在这台计算机上。请先卸载它，或以相同方式安装以进行更新。"
!insertmacro VOCORA_TEXTS ARABIC \
  "البرنامج $1 من Vocora قيد التشغيل من $INSTDIR.$\r$\n$\r$\nأغلقه، ثم اختر «إعادة المحاولة»." \
  "تعذّرت إزالة بعض ملفات Vocora في $INSTDIR. أغلق كل برامج Vocora ثم شغّل برنامج إلغاء التثبيت مرة أخرى." \
  "Vocora مثبَّت بالفعل على هذا الحاسوب بالطريقة الأخرى (لكل المستخدمين أو لك وحدك). أزِل تثبيته أولًا، أو ثبِّته بالطريقة نفسها لتحديثه."
