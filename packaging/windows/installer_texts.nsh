; The installer's own texts in each language Vocora speaks; NSIS's language
; files give the rest. The installer takes the language of Windows' display
; language, English where it has none of these.
; $1 is the program's file name.

; The seven languages that came after the first fourteen. NSIS's Korean,
; Farsi, Hungarian and Catalan files lack the texts of the page that asks for
; whom to install: these stand in for English there, as Turkish's do.
!macro VOCORA_LANGUAGE LANGUAGE
  !insertmacro MUI_LANGUAGE "${LANGUAGE}"
!macroend
!macro VOCORA_INSTALL_MODE_TEXTS TITLE SUBTITLE TOP ALLUSERS CURRENTUSER
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "${TITLE}"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "${SUBTITLE}"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "${TOP}"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "${ALLUSERS}"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "${CURRENTUSER}"
!macroend

!insertmacro VOCORA_INSTALL_MODE_TEXTS "사용자 선택" \
  "$(^NameDA)을(를) 설치할 사용자를 선택하세요." \
  "$(^NameDA)을(를) 나만 사용하도록 설치할지, 이 컴퓨터의 모든 사용자가 사용하도록 설치할지 선택하세요. $(^ClickNext)" \
  "이 컴퓨터를 사용하는 모든 사용자용으로 설치" \
  "나만 사용하도록 설치"
!insertmacro VOCORA_LANGUAGE "Korean"
!insertmacro VOCORA_LANGUAGE "TradChinese"
!insertmacro VOCORA_LANGUAGE "Czech"
!insertmacro VOCORA_INSTALL_MODE_TEXTS "Felhasználók kiválasztása" \
  "Válassza ki, mely felhasználók számára telepíti a(z) $(^NameDA) programot." \
  "Válassza ki, hogy a(z) $(^NameDA) programot csak saját magának vagy a számítógép összes felhasználójának telepíti. $(^ClickNext)" \
  "Telepítés a számítógép minden felhasználójának" \
  "Telepítés csak nekem"
!insertmacro VOCORA_LANGUAGE "Hungarian"
!insertmacro VOCORA_INSTALL_MODE_TEXTS "Trieu els usuaris" \
  "Trieu per a quins usuaris voleu instal·lar $(^NameDA)." \
  "Trieu si voleu instal·lar $(^NameDA) només per a vós o per a tots els usuaris d'aquest ordinador. $(^ClickNext)" \
  "Instal·la-ho per a tothom qui utilitzi aquest ordinador" \
  "Instal·la-ho només per a mi"
!insertmacro VOCORA_LANGUAGE "Catalan"
!insertmacro VOCORA_LANGUAGE "Hebrew"
!insertmacro VOCORA_INSTALL_MODE_TEXTS "انتخاب کاربران" \
  "کاربرانی را که می‌خواهید $(^NameDA) برایشان نصب شود انتخاب کنید." \
  "انتخاب کنید که $(^NameDA) فقط برای خودتان نصب شود یا برای همهٔ کاربران این رایانه. $(^ClickNext)" \
  "نصب برای همهٔ کسانی که از این رایانه استفاده می‌کنند" \
  "نصب فقط برای من"
!insertmacro VOCORA_LANGUAGE "Farsi"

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
!insertmacro VOCORA_TEXTS KOREAN \
  "Vocora 프로그램 $1이(가) $INSTDIR에서 실행 중입니다.$\r$\n$\r$\n프로그램을 닫은 다음 [다시 시도]를 선택하세요." \
  "$INSTDIR에 있는 Vocora 파일 중 일부를 제거하지 못했습니다. Vocora 프로그램을 모두 닫고 제거 프로그램을 다시 실행하세요." \
  "Vocora가 이 컴퓨터에 이미 다른 방식(모든 사용자용 또는 현재 사용자 전용)으로 설치되어 있습니다. 먼저 제거하거나, 업데이트하려면 같은 방식으로 설치하세요."
!insertmacro VOCORA_TEXTS TRADCHINESE \
  "Vocora 的程式 $1 正在從 $INSTDIR 執行。$\r$\n$\r$\n請關閉它，然後選擇「重試」。" \
  "無法移除 $INSTDIR 中的部分 Vocora 檔案。請關閉所有 Vocora 程式，然後再次執行解除安裝程式。" \
  "Vocora 已用另一種方式（供所有使用者或僅供您使用）安裝在這部電腦上。請先將它解除安裝，或以相同方式安裝來更新它。"
!insertmacro VOCORA_TEXTS CZECH \
  "Program Vocora $1 je spuštěn ze složky $INSTDIR.$\r$\n$\r$\nZavřete ho a pak zvolte Opakovat." \
  "Některé soubory programu Vocora ve složce $INSTDIR se nepodařilo odebrat. Zavřete všechny programy Vocora a spusťte odinstalaci znovu." \
  "Vocora je už v tomto počítači nainstalována jiným způsobem (pro všechny uživatele, nebo jen pro vás). Nejprve ji odinstalujte, nebo ji kvůli aktualizaci nainstalujte stejným způsobem."
!insertmacro VOCORA_TEXTS HUNGARIAN \
  "A Vocora $1 programja fut a következő helyről: $INSTDIR.$\r$\n$\r$\nZárja be, majd válassza az Újra gombot." \
  "A Vocora néhány fájlját nem sikerült eltávolítani innen: $INSTDIR. Zárja be az összes Vocora-programot, és futtassa újra az eltávolítót." \
  "A Vocora már telepítve van ezen a számítógépen a másik módon (minden felhasználónak vagy csak Önnek). Először távolítsa el, vagy a frissítéshez telepítse ugyanazon a módon."
!insertmacro VOCORA_TEXTS CATALAN \
  "El programa $1 del Vocora s'està executant des de $INSTDIR.$\r$\n$\r$\nTanqueu-lo i trieu Torna-ho a provar." \
  "No s'han pogut suprimir alguns fitxers del Vocora a $INSTDIR. Tanqueu tots els programes del Vocora i torneu a executar el desinstal·lador." \
  "El Vocora ja està instal·lat en aquest ordinador de l'altra manera (per a tots els usuaris o només per a vós). Primer desinstal·leu-lo, o instal·leu-lo de la mateixa manera per actualitzar-lo."
!insertmacro VOCORA_TEXTS HEBREW \
  "התוכנה $1 של Vocora פועלת מתוך $INSTDIR.$\r$\n$\r$\nיש לסגור אותה ואז לבחור $\"נסה שוב$\"." \
  "לא ניתן היה להסיר חלק מהקבצים של Vocora בתיקייה $INSTDIR. יש לסגור את כל התוכנות של Vocora ולהפעיל שוב את הסרת ההתקנה." \
  "Vocora כבר מותקן במחשב זה בדרך האחרת (לכל המשתמשים, או לך בלבד). יש להסיר אותו קודם, או להתקין אותו באותה דרך כדי לעדכן אותו."
!insertmacro VOCORA_TEXTS FARSI \
  "برنامهٔ $1 از Vocora از $INSTDIR در حال اجراست.$\r$\n$\r$\nآن را ببندید و سپس «تلاش مجدد» را انتخاب کنید." \
  "برخی از فایل‌های Vocora در $INSTDIR حذف نشدند. همهٔ برنامه‌های Vocora را ببندید و حذف نصب را دوباره اجرا کنید." \
  "Vocora از قبل به روش دیگر (برای همهٔ کاربران یا فقط برای شما) روی این رایانه نصب شده است. ابتدا آن را حذف نصب کنید، یا برای به‌روزرسانی آن را به همان روش نصب کنید."
