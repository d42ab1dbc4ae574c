<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AtomicWriter</name>
    <message>
        <source>is a link, not a note of a save</source>
        <translation>bir bağlantı, kaydetme notu değil</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>is not a regular file, so no note of a save</source>
        <translation>normal bir dosya değil, bu yüzden kaydetme notu da olamaz</translation>
    </message>
    <message>
        <source>is larger than a note of a save can be</source>
        <translation>bir kaydetme notunun olabileceğinden daha büyük</translation>
    </message>
    <message>
        <source>is not a note of a save of this program</source>
        <translation>bu programın bir kaydetme notu değil</translation>
    </message>
    <message>
        <source>A save of these files was cut short by the end of the program that made it, and it could not be finished now:</source>
        <translation>Bu dosyaların kaydedilmesi, bunu yapan programın kapanmasıyla yarıda kesildi ve şimdi tamamlanamadı:</translation>
    </message>
    <message>
        <source>Finished already:</source>
        <translation>Zaten tamamlanmış:</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it. It has now been finished, so these files hold the words of that save, in step with each other:</source>
        <translation>Bir kaydetme işlemi, bunu yapan programın kapanmasıyla yarıda kesildi. İşlem şimdi tamamlandı; bu dosyalar o kaydetmenin kelimelerini içeriyor ve birbiriyle uyumlu:</translation>
    </message>
    <message>
        <source>belongs to another user in a folder where only owners may replace files, so it was not replaced</source>
        <translation>yalnızca sahiplerin dosyaları değiştirebildiği bir klasörde başka bir kullanıcıya ait, bu yüzden üzerine yazılmadı</translation>
    </message>
    <message>
        <source>was changed by another program</source>
        <translation>başka bir program tarafından değiştirildi</translation>
    </message>
    <message>
        <source>cannot be saved: the save&apos;s note beside it cannot be written</source>
        <translation>kaydedilemiyor: yanındaki kaydetme notu yazılamıyor</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>yazılamıyor</translation>
    </message>
    <message>
        <source>names files a save cannot have made, so nothing was renamed</source>
        <translation>bir kaydetme işleminin oluşturamayacağı dosyaları belirtiyor, bu yüzden hiçbir dosyanın adı değiştirilmedi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a file in its folder</source>
        <translation>“%1” aynı klasördeki bir dosyanın adı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a staged file of &quot;%2&quot;</source>
        <translation>“%1”, “%2” için hazırlanmış bir geçici dosya değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>“%1” normal bir dosya değil</translation>
    </message>
    <message>
        <source>cannot be replaced</source>
        <translation>üzerine yazılamıyor</translation>
    </message>
    <message>
        <source>is there already, so it was not replaced</source>
        <translation>zaten var, bu yüzden üzerine yazılmadı</translation>
    </message>
    <message>
        <source>is write-protected, so it was not replaced</source>
        <translation>yazmaya karşı korumalı, bu yüzden üzerine yazılmadı</translation>
    </message>
    <message>
        <source>is in use by another program, so it was not replaced</source>
        <translation>başka bir program tarafından kullanılıyor, bu yüzden üzerine yazılmadı</translation>
    </message>
    <message>
        <source>is the note of a save by another version of Vocora, so that save was not finished; its files are as they were left</source>
        <translation>Vocora&apos;nın başka bir sürümünün kaydetme notu; bu yüzden o kaydetme tamamlanmadı, dosyaları bırakıldıkları gibi duruyor</translation>
    </message>
    <message>
        <source>does not match its own digest, so the save it notes was not finished; its files are as they were left</source>
        <translation>kendi özetiyle uyuşmuyor; bu yüzden not ettiği kaydetme tamamlanmadı, dosyaları bırakıldıkları gibi duruyor</translation>
    </message>
    <message>
        <source>is the note of a save that may still be running, since this folder cannot lock files, so it was left alone; it was written by</source>
        <translation>hâlâ sürüyor olabilecek bir kaydetmenin notu; bu klasör dosyaları kilitleyemediği için dokunulmadı. Notu yazan</translation>
    </message>
    <message>
        <source>changed after a save of it was cut short, so that save was not finished and the file is as it is now; that save&apos;s words for it are kept in</source>
        <translation>kaydedilmesi yarıda kesildikten sonra değişti; bu yüzden o kaydetme tamamlanmadı ve dosya şu anki hâliyle duruyor. O kaydetmenin bu dosya için tuttuğu sözcüklerin bulunduğu yer</translation>
    </message>
    <message>
        <source>A save was cut short by the end of the program that made it, and a file of it changed since, so it was not finished and neither file was lost:</source>
        <translation>Bir kaydetme, bunu yapan programın kapanmasıyla yarıda kesildi ve o zamandan beri dosyalarından biri değişti; bu yüzden tamamlanmadı ve hiçbir dosya kaybolmadı:</translation>
    </message>
    <message>
        <source>These files were left as they are, since a save of them may still be running:</source>
        <translation>Bu dosyalar olduğu gibi bırakıldı, çünkü onların kaydedilmesi hâlâ sürüyor olabilir:</translation>
    </message>
    <message>
        <source>These files have the name of a note that a save leaves, but no save of this program can be finished by them, so they were left alone:</source>
        <translation>Bu dosyalar bir kaydetme notunun adını taşıyor, ama bu programın hiçbir kaydetmesi onlarla tamamlanamaz; bu yüzden dokunulmadı:</translation>
    </message>
    <message>
        <source>The folder of these files cannot lock them (a network folder whose lock service is not running, for one), so another program editing them, or a save still running, cannot be noticed. A save here checks the files just before it replaces them, and a start leaves alone a save that may still be running.</source>
        <translation>Bu dosyaların klasörü onları kilitleyemiyor (örneğin kilit hizmeti çalışmayan bir ağ klasörü); bu yüzden onları düzenleyen başka bir program ya da hâlâ süren bir kaydetme fark edilemez. Burada bir kaydetme, dosyaları değiştirmeden hemen önce denetler ve bir başlangıç, hâlâ sürüyor olabilecek bir kaydetmeye dokunmaz.</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Hiçbir şey kaydedilmedi.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Vocora</source>
        <translation>Vocora Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Yanıtınız</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Başla!</translation>
    </message>
</context>
<context>
    <name>CTrainerDlg</name>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Yanıtınız</translation>
    </message>
    <message>
        <source>Hides or shows List A</source>
        <translation>A listesini gizler veya gösterir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Hides or shows List B</source>
        <translation>B listesini gizler veya gösterir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Doğru yanıtlar</translation>
    </message>
    <message>
        <source>Wrong answers</source>
        <translation>Yanlış yanıtlar</translation>
    </message>
    <message>
        <source>Reset Vocora</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>About Vocora</source>
        <translation>Vocora Hakkında</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Try me!</source>
        <translation>Kendini sına!</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>w</source>
        <translation>w</translation>
    </message>
    <message>
        <source>Word lists</source>
        <translation>Kelime listeleri</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the name under the count of right answers</comment>
        <translation>doğru</translation>
    </message>
    <message>
        <source>wrong</source>
        <comment>the name under the count of wrong answers</comment>
        <translation>yanlış</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source> Note: the path starts or ends with a space.</source>
        <translation> Not: yol bir boşlukla başlıyor veya bitiyor.</translation>
    </message>
    <message>
        <source>1 row.</source>
        <translation>1 satır.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows.</source>
        <translation>
            <numerusform>%n satır.</numerusform>
        </translation>
    </message>
    <message>
        <source>WAV sound of %1 s.</source>
        <translation>%1 saniyelik WAV sesi.</translation>
    </message>
    <message>
        <source>The path is longer than the system allows, so no program can open it.</source>
        <translation>Yol, sistemin izin verdiğinden uzun, bu yüzden hiçbir program onu açamaz.</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Dosya yok.</translation>
    </message>
    <message>
        <source>File cannot be read: %1.</source>
        <translation>Dosya okunamıyor: %1.</translation>
    </message>
    <message>
        <source>This is a folder, not a file.</source>
        <translation>Bu bir dosya değil, klasör.</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Bu sıradan bir dosya değil.</translation>
    </message>
    <message>
        <source>File cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The WAV sound holds no samples.</source>
        <translation>WAV sesinde hiç örnek yok.</translation>
    </message>
    <message>
        <source>No file chosen.</source>
        <translation>Dosya seçilmedi.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Dosyada hiç satır yok.</translation>
    </message>
    <message>
        <source>No sound chosen: Vocora beeps instead.</source>
        <translation>Ses seçilmedi: Vocora bunun yerine bip sesi çıkarır.</translation>
    </message>
    <message>
        <source>%1 Vocora beeps instead.</source>
        <translation>%1 Vocora bunun yerine bip sesi çıkarır.</translation>
    </message>
    <message>
        <source>None: nothing opens when Vocora starts.</source>
        <translation>Yok: Vocora başlarken hiçbir şey açılmaz.</translation>
    </message>
    <message>
        <source>The folder opens when Vocora starts.</source>
        <translation>Klasör, Vocora başlarken açılır.</translation>
    </message>
    <message>
        <source>Opens when Vocora starts.</source>
        <translation>Vocora başlarken açılır.</translation>
    </message>
    <message>
        <source>1 row, but word file B has %1.</source>
        <translation>1 satır var, ancak kelime dosyası B&apos;de %1 satır var.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file B has %1.</source>
        <translation>
            <numerusform>%n satır var, ancak kelime dosyası B&apos;de %1 satır var.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 row, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>1 satır var, ancak kelime dosyası A&apos;da %1 satır var. Aynı numaralı satırlar bir çift oluşturur, bu yüzden iki dosyada da aynı sayıda satır olmalı.</translation>
    </message>
    <message numerus="yes">
        <source>%n rows, but word file A has %1. Rows pair by line, so both files need the same number.</source>
        <translation>
            <numerusform>%n satır var, ancak kelime dosyası A&apos;da %1 satır var. Aynı numaralı satırlar bir çift oluşturur, bu yüzden iki dosyada da aynı sayıda satır olmalı.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is a program: Vocora asks before it runs it at start.</source>
        <translation>Bu bir program: Vocora başlangıçta çalıştırmadan önce sorar.</translation>
    </message>
</context>
<context>
    <name>OwnFolder</name>
    <message>
        <source> Nothing was saved.</source>
        <translation> Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed.</source>
        <translation>Bunlar Vocora ile birlikte kurulan tanıtım kelimeleri; değiştirilemezler.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1 konumuna yazılamıyor.</translation>
    </message>
    <message>
        <source> There is no home folder to make your own Vocora folder in.</source>
        <translation> Kendi Vocora klasörünüzün oluşturulabileceği bir ev klasörü yok.</translation>
    </message>
    <message>
        <source>%1 is not there any more, so its files cannot be copied into your own Vocora folder.</source>
        <translation>%1 artık yok, bu yüzden içindeki dosyalar kendi Vocora klasörünüze kopyalanamıyor.</translation>
    </message>
    <message>
        <source>These are the demo&apos;s words, installed with Vocora; they cannot be changed here.</source>
        <translation>Bunlar Vocora ile birlikte kurulan tanıtım kelimeleri; burada değiştirilemezler.</translation>
    </message>
    <message>
        <source>%1 cannot be written to, so the changes cannot be saved here.</source>
        <translation>%1 konumuna yazılamıyor, bu yüzden değişiklikler burada kaydedilemez.</translation>
    </message>
    <message>
        <source>Copy the word files and sounds into your own Vocora folder, %1, and go on there? Nothing of yours there is replaced.</source>
        <translation>Kelime dosyaları ve sesler kendi Vocora klasörünüze (%1) kopyalanıp orada devam edilsin mi? Oradaki hiçbir dosyanız değiştirilmez.</translation>
    </message>
    <message>
        <source>Make your own Vocora folder, %1, with a copy of the word files, the sounds and config.cfg, and go on there? Vocora will start there from the menu from then on.</source>
        <translation>Kelime dosyalarının, seslerin ve config.cfg dosyasının bir kopyasıyla kendi Vocora klasörünüz (%1) oluşturulup orada devam edilsin mi? Bundan sonra menüden başlatılan Vocora bu klasörde açılacak.</translation>
    </message>
    <message>
        <source>Your own Vocora folder was not made: %1</source>
        <translation>Kendi Vocora klasörünüz oluşturulmadı: %1</translation>
    </message>
    <message>
        <source>Your own Vocora folder could not be made: %1.</source>
        <translation>Kendi Vocora klasörünüz oluşturulamadı: %1.</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word file.</source>
        <translation>%1 bir klasör, kelime dosyası değil.</translation>
    </message>
    <message>
        <source>No word file is named.</source>
        <translation>Hiçbir kelime dosyası belirtilmedi.</translation>
    </message>
</context>
<context>
    <name>WavFile</name>
    <message>
        <source>Not a WAV sound.</source>
        <translation>WAV sesi değil.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: too many chunks.</source>
        <translation>Vocora&apos;nın okuyabileceği bir WAV sesi değil: çok fazla öbek var.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>Dosya sonuna kadar okunamıyor.</translation>
    </message>
    <message>
        <source>Not a WAV sound: its format chunk is cut short.</source>
        <translation>WAV sesi değil: biçim öbeği yarıda kesilmiş.</translation>
    </message>
    <message>
        <source>Not a WAV sound: the samples come before their format.</source>
        <translation>WAV sesi değil: örnekler biçim bilgisinden önce geliyor.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no format chunk.</source>
        <translation>WAV sesi değil: biçim öbeği yok.</translation>
    </message>
    <message>
        <source>Not a WAV sound: it has no samples.</source>
        <translation>WAV sesi değil: hiç örnek yok.</translation>
    </message>
    <message>
        <source>A WAV sound with %1 channels, which Vocora cannot play.</source>
        <translation>%1 kanallı bir WAV sesi; Vocora bunu çalamaz.</translation>
    </message>
    <message>
        <source>A sample rate of %1 Hz, which no sound device plays (%2 to %3 Hz).</source>
        <translation>%1 Hz örnekleme hızı; hiçbir ses aygıtı bunu çalamaz (%2–%3 Hz).</translation>
    </message>
    <message>
        <source>A compressed or unusual WAV format, which Vocora cannot play.</source>
        <translation>Sıkıştırılmış ya da alışılmadık bir WAV biçimi; Vocora bunu çalamaz.</translation>
    </message>
    <message>
        <source>Not a WAV sound Vocora can read: its frame size does not match its format.</source>
        <translation>Vocora&apos;nın okuyabileceği bir WAV sesi değil: çerçeve boyutu biçimiyle uyuşmuyor.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>The reading was stopped.</source>
        <translation>Okuma durduruldu.</translation>
    </message>
    <message>
        <source>The file declares entities of its own (&lt;!DOCTYPE ... [...]&gt;), which a vocabulary file never needs, so it is not read.</source>
        <translation>Dosya kendi varlıklarını tanımlıyor (&lt;!DOCTYPE ... [...]&gt;). Bir kelime dağarcığı dosyası buna hiçbir zaman ihtiyaç duymaz, bu yüzden dosya okunmuyor.</translation>
    </message>
    <message>
        <source>A tag has more than %1 attributes, more than any vocabulary file has, so the file is not read.</source>
        <translation>Bir etiketin öznitelik sayısı %1 sınırını aşıyor; hiçbir kelime dağarcığı dosyasında bu kadar öznitelik olmaz, bu yüzden dosya okunmuyor.</translation>
    </message>
    <message>
        <source>The file is written in the encoding %1, which Vocora does not read vocabulary files in.</source>
        <translation>Dosya %1 kodlamasıyla yazılmış; Vocora kelime dağarcığı dosyalarını bu kodlamada okumaz.</translation>
    </message>
    <message>
        <source>Elements are nested more than %1 deep.</source>
        <translation>Öğelerin iç içe geçme derinliği %1 düzeyi aşıyor.</translation>
    </message>
    <message>
        <source>A word is longer than %1 characters.</source>
        <translation>Bir kelime %1 karakterden uzun.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>Language %1</source>
        <translation>Dil %1</translation>
    </message>
    <message>
        <source>The file holds more than %1 MB of text.</source>
        <translation>Dosyadaki metin %1 MB sınırını aşıyor.</translation>
    </message>
    <message>
        <source>it is too large for the memory left</source>
        <translation>dosya kalan bellek için çok büyük</translation>
    </message>
    <message>
        <source>Edit word</source>
        <translation>kelime düzenleme</translation>
    </message>
    <message>
        <source>Remove pair</source>
        <translation>çift kaldırma</translation>
    </message>
    <message>
        <source>Remove pairs</source>
        <translation>çiftleri kaldırma</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>yukarı taşıma</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>aşağı taşıma</translation>
    </message>
    <message>
        <source>Sort by list A</source>
        <translation>A listesine göre sıralama</translation>
    </message>
    <message>
        <source>Sort by list B</source>
        <translation>B listesine göre sıralama</translation>
    </message>
    <message>
        <source>Remove word, move list up</source>
        <translation>kelime kaldırma, listeyi yukarı kaydırma</translation>
    </message>
    <message>
        <source>Insert word, move list down</source>
        <translation>kelime ekleme, listeyi aşağı kaydırma</translation>
    </message>
    <message>
        <source>a file that is not there</source>
        <translation>var olmayan bir dosya</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened: it is now a link to %2. Replace %2 with the words shown here?</source>
        <translation>%1 açıldıktan sonra başka bir program tarafından değiştirildi: artık bir bağlantı (hedefi: %2). Hedef (%2) burada gösterilen kelimelerle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Replace it with the words shown here?</source>
        <translation>%1 açıldıktan sonra başka bir program tarafından değiştirildi. Dosya burada gösterilen kelimelerle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Open both files again as they are now? The words changed here since the last save would be lost; without that they stay here, unsaved.</source>
        <translation>Her iki dosya şimdiki halleriyle yeniden açılsın mı? Son kaydetmeden bu yana burada değiştirilen kelimeler kaybolur; açılmazsa kelimeler burada, kaydedilmemiş olarak kalır.</translation>
    </message>
    <message>
        <source>%1 is open in another words.exe already.</source>
        <translation>%1 zaten başka bir words.exe&apos;de açık.</translation>
    </message>
    <message>
        <source>%1 and %2 are open in another words.exe already.</source>
        <translation>%1 ve %2 zaten başka bir words.exe&apos;de açık.</translation>
    </message>
    <message>
        <source> You may go on here: before each save this one checks that neither file was changed since it read them, and if one was, it saves nothing and offers to read them again.</source>
        <translation> Burada devam edebilirsiniz: bu program her kaydetmeden önce, dosyaları okuduğundan beri ikisinden hiçbirinin değiştirilmediğini denetler; biri değiştirildiyse hiçbir şey kaydetmez ve dosyaları yeniden okumayı önerir.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program since it was opened.</source>
        <translation>%1 açıldıktan sonra diskte başka bir program tarafından değiştirildi.</translation>
    </message>
    <message>
        <source>%1 were changed on disk by another program since they were opened.</source>
        <translation>%1, açıldıklarından bu yana diskte başka bir program tarafından değiştirildi.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source> Open both files again as they are now?</source>
        <translation> Her iki dosya şimdiki halleriyle yeniden açılsın mı?</translation>
    </message>
    <message>
        <source>There is not enough memory left to sort %1 pairs; they keep their order.</source>
        <translation>%1 çifti sıralamak için yeterli bellek yok; çiftler mevcut sıralarını koruyor.</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 kelime</translation>
    </message>
    <message numerus="yes">
        <source>%Ln words</source>
        <translation>
            <numerusform>%Ln kelime</numerusform>
        </translation>
    </message>
    <message>
        <source>The lists are not in step: %1 has %2 and %3 has %4, so 1 row has a word on one side only. It is marked with &quot;!&quot;. Type the missing word, remove the row, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>Listeler uyumsuz: %1 içinde %2, %3 içinde %4 var; bu yüzden 1 satırda yalnızca bir tarafta kelime var. Bu satır “!” ile işaretlendi. Eksik kelimeyi yazın, satırı kaldırın ya da listelerden biri satır kaybettiyse veya fazladan satır kazandıysa, yerinden kaymış ilk kelimede %5 veya %6 ile düzeltin.</translation>
    </message>
    <message numerus="yes">
        <source>The lists are not in step: %1 has %2 and %3 has %4, so %n rows have a word on one side only. They are marked with &quot;!&quot;. Type the missing words, remove those rows, or where one list lost or gained a line, mend it with %5 or %6 on the first word out of place.</source>
        <translation>
            <numerusform>Listeler uyumsuz: %1 içinde %2, %3 içinde %4 var; bu yüzden %n satırda yalnızca bir tarafta kelime var. Bu satırlar “!” ile işaretlendi. Eksik kelimeleri yazın, bu satırları kaldırın ya da listelerden biri satır kaybettiyse veya fazladan satır kazandıysa, yerinden kaymış ilk kelimede %5 veya %6 ile düzeltin.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no config.cfg naming two word files in %1. Make two with File &gt; New Word Files, open two with File &gt; Open Word Files, or import pairs with File &gt; Import.</source>
        <translation>%1 içinde iki kelime dosyasını belirten bir config.cfg yok. Dosya &gt; Yeni Kelime Dosyaları ile iki dosya oluşturun, Dosya &gt; Kelime Dosyalarını Aç ile iki dosya açın ya da Dosya &gt; İçe Aktar ile çift içe aktarın.</translation>
    </message>
    <message>
        <source>Both lists are the file %1, so changes cannot be saved.</source>
        <translation>Her iki liste de %1 dosyası, bu yüzden değişiklikler kaydedilemez.</translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so the file can be neither read nor saved.</source>
        <translation>%1: yol, sistemin izin verdiğinden uzun, bu yüzden dosya ne okunabilir ne de kaydedilebilir.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read; it will not be replaced.</source>
        <translation>%1 mevcut ancak okunamıyor; üzerine yazılmayacak.</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened, so saving %2 alone would put the two files out of step. Nothing was saved.</source>
        <translation>%1 açıldıktan sonra başka bir program tarafından değiştirildi, bu yüzden yalnızca %2 kaydedilirse iki dosya uyumsuz hale gelir. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>1 row has a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>1 satırda yalnızca bir tarafta kelime var, bu yüzden iki dosya uyumsuz olacak. Yine de kaydedilsin mi?</translation>
    </message>
    <message numerus="yes">
        <source>%n rows have a word on one side only, so the two files will not be in step. Save anyway?</source>
        <translation>
            <numerusform>%n satırda yalnızca bir tarafta kelime var, bu yüzden iki dosya uyumsuz olacak. Yine de kaydedilsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the path is longer than the system allows, so it cannot be saved. Nothing was saved.</source>
        <translation>%1: yol, sistemin izin verdiğinden uzun, bu yüzden kaydedilemez. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>%1 is there but cannot be read, so it is not replaced. Nothing was saved.</source>
        <translation>%1 mevcut ancak okunamıyor, bu yüzden üzerine yazılmadı. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>%1 is written in %2, which cannot keep the word &quot;%3&quot; as it is. Save %1 as UTF-8 instead?</source>
        <translation>%1, %2 kodlamasıyla yazılmış ve bu kodlama “%3” kelimesini olduğu gibi tutamaz. %1 bunun yerine UTF-8 olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Both lists are the same file, so a save of one would change the other. Nothing was saved.</source>
        <translation>Her iki liste de aynı dosya; birini kaydetmek diğerini de değiştirirdi. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>Nothing was saved.

%1</source>
        <translation>Hiçbir şey kaydedilmedi.

%1</translation>
    </message>
    <message>
        <source>Nothing was saved: a file could not be replaced after the other was, so that one was put back, and both files are as they were.</source>
        <translation>Hiçbir şey kaydedilmedi: dosyalardan biri değiştirildikten sonra diğeri değiştirilemedi, bu yüzden ilki geri konuldu; iki dosya da eskisi gibi.</translation>
    </message>
    <message>
        <source>The files were not both saved.

%1</source>
        <translation>Dosyaların ikisi birden kaydedilemedi.

%1</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 okunamıyor.</translation>
    </message>
    <message>
        <source>%1 is too large for the memory left, so it was not imported.</source>
        <translation>%1 kalan bellek için çok büyük, bu yüzden içe aktarılmadı.</translation>
    </message>
    <message>
        <source>%1 and %2 are too large for the memory left, so they were not opened. The words shown are unchanged.</source>
        <translation>%1 ve %2 kalan bellek için çok büyük, bu yüzden açılmadı. Gösterilen kelimeler değişmedi.</translation>
    </message>
</context>
<context>
    <name>vocora</name>
    <message>
        <source>Please select a language first</source>
        <translation>Lütfen önce bir dil seçin</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Wrong. hint: %1</source>
        <extracomment>%1: the first letters of the expected answer, one more after every wrong try</extracomment>
        <translation>Yanlış. İpucu: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button under a word list: shows the hidden list again</extracomment>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>A button under a word list: hides it, so that the words cannot be read</extracomment>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>There are no word pairs to test. Check the word files in config.cfg.</source>
        <translation>Sınanacak kelime çifti yok. config.cfg içindeki kelime dosyalarını denetleyin.</translation>
    </message>
    <message>
        <source>Wrong - It should be &quot;%1&quot;</source>
        <extracomment>%1: the expected answer</extracomment>
        <translation>Yanlış – doğrusu “%1”</translation>
    </message>
    <message>
        <source>%1 / %2 Right, that is %3%
%4</source>
        <extracomment>The results of a test: %1 right answers of %2 questions, %3 the percentage; %4, on a line of its own, is the grade (none from 85 to 99 %)</extracomment>
        <translation>%1 / %2 doğru, yani %%3
%4</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Vocora</source>
        <translation>Vocora</translation>
    </message>
    <message>
        <source>Not good, you need MUCH more practice</source>
        <extracomment>The grade of a test under 10 %</extracomment>
        <translation>İyi değil, ÇOK daha fazla çalışmanız gerek</translation>
    </message>
    <message>
        <source>Not good, you must practice more</source>
        <extracomment>The grade of a test from 10 to 39 %</extracomment>
        <translation>İyi değil, daha fazla çalışmalısınız</translation>
    </message>
    <message>
        <source>Decent, you should practice more</source>
        <extracomment>The grade of a test from 40 to 59 %</extracomment>
        <translation>Fena değil, ama biraz daha çalışmalısınız</translation>
    </message>
    <message>
        <source>Good.</source>
        <extracomment>The grade of a test from 60 to 84 %</extracomment>
        <translation>İyi.</translation>
    </message>
    <message>
        <source>Perfect!</source>
        <extracomment>The grade of a test at 100 %</extracomment>
        <translation>Mükemmel!</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 (bayt sırası işaretli)</translation>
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
        <translation>Bir yol satır sonu içeremez.</translation>
    </message>
    <message>
        <source>A path cannot end in a carriage return: Vocora would drop it.</source>
        <translation>Bir yol satır başı karakteriyle bitemez: Vocora bu karakteri atardı.</translation>
    </message>
    <message>
        <source>A path cannot contain a NUL character.</source>
        <translation>Bir yol NUL karakteri içeremez.</translation>
    </message>
    <message>
        <source>List A</source>
        <translation>A listesi</translation>
    </message>
    <message>
        <source>List B</source>
        <translation>B listesi</translation>
    </message>
</context>
<context>
    <name>vocora::CAboutDlg</name>
    <message>
        <source>Vocora Version %1</source>
        <translation>Vocora sürüm %1</translation>
    </message>
    <message>
        <source>Word trainer</source>
        <translation>Kelime öğretici</translation>
    </message>
</context>
<context>
    <name>vocora::CTestDlg</name>
    <message>
        <source>Vocora test</source>
        <translation>Vocora testi</translation>
    </message>
    <message>
        <source>Closes the test window. Shift+Tab takes you to Start!</source>
        <translation>Test penceresini kapatır. Shift+Tab sizi Başla! düğmesine götürür.</translation>
    </message>
    <message>
        <source>Shift+Tab takes you to the answer field.</source>
        <translation>Shift+Tab sizi yanıt alanına götürür.</translation>
    </message>
</context>
<context>
    <name>vocora::CTrainerDlg</name>
    <message>
        <source>No config.cfg in this folder</source>
        <translation>Bu klasörde config.cfg yok</translation>
    </message>
    <message>
        <source>config.cfg names no word file</source>
        <translation>config.cfg bir kelime dosyası belirtmiyor</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>config.cfg names a program to open at start:

%1

Opening it runs it, and a program can change anything on this computer. Run it?</source>
        <translation>config.cfg başlangıçta açılacak bir program belirtiyor:

%1

Açılması, programın çalıştırılması demektir ve bir program bu bilgisayardaki her şeyi değiştirebilir. Çalıştırılsın mı?</translation>
    </message>
    <message>
        <source>Vocora practice</source>
        <translation>Vocora alıştırması</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list B. A click takes you to the answer field; from the keyboard it is three Tab presses on.</source>
        <translation>Burada seçilen sözcük sorudur, yanıtı B listesindedir. Bir tıklama sizi yanıt alanına götürür; klavyeden üç kez Tab tuşuna basın.</translation>
    </message>
    <message>
        <source>A word picked here is the question, answered from list A. A click takes you to the answer field; from the keyboard it is two Tab presses on.</source>
        <translation>Burada seçilen sözcük sorudur, yanıtı A listesindedir. Bir tıklama sizi yanıt alanına götürür; klavyeden iki kez Tab tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>vocora::SpokenQuestion</name>
    <message>
        <source>No question. Pick a word in list A or list B.</source>
        <translation>Soru yok. A listesinden veya B listesinden bir sözcük seçin.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list B.</source>
        <translation>Soru: %1. Yanıt B listesinden.</translation>
    </message>
    <message>
        <source>Question: %1. Answer from list A.</source>
        <translation>Soru: %1. Yanıt A listesinden.</translation>
    </message>
    <message>
        <source>Right answers: %1. Wrong answers: %2.</source>
        <translation>Doğru yanıtlar: %1. Yanlış yanıtlar: %2.</translation>
    </message>
    <message>
        <source>%1 of %2.</source>
        <translation>%1 / %2.</translation>
    </message>
    <message>
        <source>No question. Press Start! to begin the test.</source>
        <translation>Soru yok. Testi başlatmak için Başla! düğmesine basın.</translation>
    </message>
</context>
<context>
    <name>vocora::config::ConfigForm</name>
    <message>
        <source>Vocora settings</source>
        <translation>Vocora Ayarları</translation>
    </message>
    <message>
        <source>Word file A</source>
        <translation>Kelime dosyası A</translation>
    </message>
    <message>
        <source>Word files (*.txt);;All files (*)</source>
        <translation>Kelime dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Choose word file A</source>
        <translation>Kelime dosyası A&apos;yı seç</translation>
    </message>
    <message>
        <source>Word file B</source>
        <translation>Kelime dosyası B</translation>
    </message>
    <message>
        <source>Choose word file B</source>
        <translation>Kelime dosyası B&apos;yi seç</translation>
    </message>
    <message>
        <source>Right sound</source>
        <translation>Doğru yanıt sesi</translation>
    </message>
    <message>
        <source>WAV sounds (*.wav);;All files (*)</source>
        <translation>WAV sesleri (*.wav);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Choose the right sound</source>
        <translation>Doğru yanıt sesini seç</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Yanlış yanıt sesi</translation>
    </message>
    <message>
        <source>Choose the wrong sound</source>
        <translation>Yanlış yanıt sesini seç</translation>
    </message>
    <message>
        <source>Start-up file</source>
        <translation>Başlangıç dosyası</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Choose the start-up file</source>
        <translation>Başlangıç dosyasını seç</translation>
    </message>
    <message>
        <source>Vocora settings[*]</source>
        <translation>Vocora Ayarları[*]</translation>
    </message>
    <message>
        <source>Word files</source>
        <translation>Kelime dosyaları</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>When Vocora starts</source>
        <translation>Vocora başlarken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Kaydet ve Vocora&apos;yı başlat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Settings file: </source>
        <translation>Ayar dosyası: </translation>
    </message>
    <message>
        <source>optional</source>
        <translation>isteğe bağlı</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Çal</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it will not be replaced.</source>
        <translation>config.cfg okunamıyor, bu yüzden üzerine yazılmayacak.</translation>
    </message>
    <message>
        <source>There is no config.cfg here yet: saving creates it.</source>
        <translation>Burada henüz config.cfg yok: kaydettiğinizde oluşturulur.</translation>
    </message>
    <message>
        <source>Changes not saved yet.</source>
        <translation>Değişiklikler henüz kaydedilmedi.</translation>
    </message>
    <message>
        <source>config.cfg cannot be read, so it was not replaced.</source>
        <translation>config.cfg okunamıyor, bu yüzden üzerine yazılmadı.</translation>
    </message>
    <message>
        <source>No changes to save.</source>
        <translation>Kaydedilecek değişiklik yok.</translation>
    </message>
    <message>
        <source>Saved in your own Vocora folder.</source>
        <translation>Kendi Vocora klasörünüze kaydedildi.</translation>
    </message>
    <message>
        <source>Your own Vocora folder has a config.cfg of its own. Replace it with these settings?</source>
        <translation>Kendi Vocora klasörünüzde zaten bir config.cfg var. Bu ayarlarla değiştirilsin mi?</translation>
    </message>
    <message>
        <source>config.cfg cannot be read any more, so it was not replaced.</source>
        <translation>config.cfg artık okunamıyor, bu yüzden üzerine yazılmadı.</translation>
    </message>
    <message>
        <source>config.cfg was changed by another program since it was opened. Save the settings changed here into it? The others keep what the file holds now.</source>
        <translation>config.cfg açıldıktan sonra başka bir program tarafından değiştirildi. Burada değiştirilen ayarlar dosyaya kaydedilsin mi? Diğer ayarlar dosyadaki şimdiki değerlerini korur.</translation>
    </message>
    <message>
        <source>config.cfg was removed by another program since it was opened. Make it again with the settings shown here?</source>
        <translation>config.cfg açıldıktan sonra başka bir program tarafından silindi. Burada gösterilen ayarlarla yeniden oluşturulsun mu?</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1: the name of a value, such as &quot;Word file A&quot;; %2: why it cannot be saved</extracomment>
        <translation>Kaydedilmedi: %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2. The file on disk was not changed.</source>
        <translation>%1 kaydedilemedi: %2. Diskteki dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora was not found beside this program, in its install, in this folder or on the PATH, so it was not started.</source>
        <translation>Ayarlar kaydedildi, ancak Vocora bu programın yanında, kurulum klasöründe, bu klasörde ya da PATH üzerinde bulunamadı, bu yüzden başlatılmadı.</translation>
    </message>
    <message>
        <source>The settings are saved, but Vocora could not be started: </source>
        <translation>Ayarlar kaydedildi, ancak Vocora başlatılamadı: </translation>
    </message>
    <message>
        <source>The settings have changes that are not saved.</source>
        <translation>Ayarlarda kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Save them to config.cfg before closing?</source>
        <translation>Kapatmadan önce config.cfg dosyasına kaydedilsin mi?</translation>
    </message>
    <message>
        <source>config.cfg is written in %1, which cannot keep &quot;%2&quot; as it is. Save config.cfg as UTF-8 instead?</source>
        <extracomment>%1: an encoding, such as &quot;Windows-1252&quot;; %2: the value it cannot hold</extracomment>
        <translation>config.cfg, %1 kodlamasıyla yazılmış ve bu kodlama “%2” değerini olduğu gibi tutamaz. config.cfg bunun yerine UTF-8 olarak kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>vocora::words::ImportDialog</name>
    <message>
        <source>Import pairs</source>
        <translation>Çiftleri İçe Aktar</translation>
    </message>
    <message>
        <source>Separated values (spreadsheet)</source>
        <translation>Ayrılmış değerler (hesap tablosu)</translation>
    </message>
    <message>
        <source>Flash cards (front, tab, back)</source>
        <translation>Bilgi kartları (ön yüz, sekme, arka yüz)</translation>
    </message>
    <message>
        <source>Vocabulary file (.kvtml)</source>
        <translation>Kelime dağarcığı dosyası (.kvtml)</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Diller:</translation>
    </message>
    <message>
        <source>The first line holds headings, not words</source>
        <translation>İlk satırda kelimeler değil, başlıklar var</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>Read as:</source>
        <translation>Okuma biçimi:</translation>
    </message>
    <message>
        <source>Add the pairs after the table&apos;s pairs</source>
        <translation>Çiftleri tablodaki çiftlerin sonuna ekle</translation>
    </message>
    <message>
        <source>Replace all pairs of the table</source>
        <translation>Tablodaki tüm çiftleri değiştir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Dosya okunuyor…</translation>
    </message>
    <message>
        <source>This file cannot be read as a vocabulary file: %1</source>
        <translation>Bu dosya kelime dağarcığı dosyası olarak okunamıyor: %1</translation>
    </message>
    <message>
        <source>This file has one language: %1. Vocora pairs the words of two languages, so there is nothing to import.</source>
        <translation>Bu dosyada tek dil var: %1. Vocora iki dilin kelimelerini çift olarak eşleştirir, bu yüzden içe aktarılacak bir şey yok.</translation>
    </message>
    <message>
        <source>This file names no languages, so there is nothing to import.</source>
        <translation>Bu dosyada hiçbir dil belirtilmemiş, bu yüzden içe aktarılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Choose two different languages.</source>
        <translation>İki farklı dil seçin.</translation>
    </message>
    <message>
        <source>1 pair to import.</source>
        <translation>İçe aktarılacak 1 çift.</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>sekme</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>noktalı virgül</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgül</translation>
    </message>
    <message>
        <source>Fields separated by %1.</source>
        <translation>Alanlar %1 ile ayrılmış.</translation>
    </message>
    <message>
        <source>1 entry without both words is left out.</source>
        <translation>İki kelimesi birden bulunmayan 1 kayıt atlanıyor.</translation>
    </message>
    <message>
        <source>1 line without two words is left out.</source>
        <translation>İki kelime içermeyen 1 satır atlanıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n pairs to import.</source>
        <translation>
            <numerusform>İçe aktarılacak %n çift.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries without both words are left out.</source>
        <translation>
            <numerusform>İki kelimesi birden bulunmayan %n kayıt atlanıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines without two words are left out.</source>
        <translation>
            <numerusform>İki kelime içermeyen %n satır atlanıyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vocora::words::PairModel</name>
    <message>
        <source>(no word)</source>
        <translation>(kelime yok)</translation>
    </message>
    <message>
        <source>This word has no partner in list B.</source>
        <translation>Bu kelimenin B listesinde karşılığı yok.</translation>
    </message>
    <message>
        <source>This word has no partner in list A.</source>
        <translation>Bu kelimenin A listesinde karşılığı yok.</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordFilesDialog</name>
    <message>
        <source>Save Word Files As</source>
        <translation>Kelime Dosyalarını Farklı Kaydet</translation>
    </message>
    <message>
        <source>New Word Files</source>
        <translation>Yeni Kelime Dosyaları</translation>
    </message>
    <message>
        <source>Save both lists as new files:</source>
        <translation>Her iki listeyi yeni dosyalar olarak kaydet:</translation>
    </message>
    <message>
        <source>Make two new, empty word files, one for each list. Line n of the first and line n of the second form a pair.</source>
        <translation>Her liste için bir tane olmak üzere iki yeni, boş kelime dosyası oluşturun. Birincinin n. satırı ile ikincinin n. satırı bir çift oluşturur.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>File of list A:</source>
        <translation>A listesinin dosyası:</translation>
    </message>
    <message>
        <source>File of list B:</source>
        <translation>B listesinin dosyası:</translation>
    </message>
    <message>
        <source>Save both as UTF-8 (otherwise each keeps its encoding)</source>
        <translation>İkisini de UTF-8 olarak kaydet (aksi halde her biri kendi kodlamasını korur)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Folder for the word files</source>
        <translation>Kelime dosyaları için klasör</translation>
    </message>
</context>
<context>
    <name>vocora::words::WordsWindow</name>
    <message>
        <source>Vocora words</source>
        <translation>Vocora Kelime Listeleri</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>a word in either list</source>
        <translation>iki listeden birindeki bir kelime</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Open &amp;Folder...</source>
        <translation>Klasör &amp;Aç...</translation>
    </message>
    <message>
        <source>&amp;New Word Files...</source>
        <translation>&amp;Yeni Kelime Dosyaları...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save and start &amp;Vocora</source>
        <translation>Kaydet ve &amp;Vocora&apos;yı Başlat</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe Aktar...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>&amp;Export as Tab-Separated...</source>
        <translation>&amp;Sekmeyle Ayrılmış Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Çık</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>&amp;Add Pair</source>
        <translation>Çift &amp;Ekle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Aşağı Ta&amp;şı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>&amp;Insert Word, Move List Down</source>
        <translation>A&amp;raya Kelime Ekle, Listeyi Aşağı Kaydır</translation>
    </message>
    <message>
        <source>Remove &amp;Word, Move List Up</source>
        <translation>Ke&amp;limeyi Kaldır, Listeyi Yukarı Kaydır</translation>
    </message>
    <message>
        <source>Sort by List &amp;B</source>
        <translation>&amp;B Listesine Göre Sırala</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>B&amp;ul...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>So&amp;nrakini Bul</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message>
        <source>Nothing to save: both files hold these words.</source>
        <translation>Kaydedilecek bir şey yok: her iki dosya da bu kelimeleri içeriyor.</translation>
    </message>
    <message>
        <source>Saved both files.</source>
        <translation>Her iki dosya da kaydedildi.</translation>
    </message>
    <message>
        <source>Vocora could not be started.</source>
        <translation>Vocora başlatılamadı.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>içe aktarma (%1)</translation>
    </message>
    <message>
        <source>The pairs were not exported.

%1</source>
        <translation>Çiftler dışa aktarılmadı.

%1</translation>
    </message>
    <message>
        <source>Add pair</source>
        <translation>çift ekleme</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>The word lists have unsaved changes. Save them?</source>
        <translation>Kelime listelerinde kaydedilmemiş değişiklikler var. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Folder with config.cfg</source>
        <translation>config.cfg içeren klasör</translation>
    </message>
    <message>
        <source>Word file of list A</source>
        <translation>A listesinin kelime dosyası</translation>
    </message>
    <message>
        <source>Word file of list B</source>
        <translation>B listesinin kelime dosyası</translation>
    </message>
    <message>
        <source>Import pairs</source>
        <translation>Çiftleri İçe Aktar</translation>
    </message>
    <message>
        <source>Word pairs (*.csv *.tsv *.txt *.kvtml);;All files (*)</source>
        <translation>Kelime çiftleri (*.csv *.tsv *.txt *.kvtml);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export pairs</source>
        <translation>Çiftleri Dışa Aktar</translation>
    </message>
    <message>
        <source>Tab-separated (*.tsv *.txt)</source>
        <translation>Sekmeyle ayrılmış (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 çift</translation>
    </message>
    <message>
        <source>%1[*] - Vocora words</source>
        <translation>%1[*] - Vocora Kelime Listeleri</translation>
    </message>
    <message>
        <source>%1 is there already. Replace it with the words shown here?</source>
        <translation>%1 zaten var. Burada gösterilen kelimelerle değiştirilsin mi?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>%1 is there already. New Word Files makes new files; choose other names, or open it with File &gt; Open Word Files.</source>
        <translation>%1 zaten var. Yeni Kelime Dosyaları yeni dosyalar oluşturur; başka adlar seçin ya da dosyayı Dosya &gt; Kelime Dosyalarını Aç ile açın.</translation>
    </message>
    <message>
        <source>The word files were not made.

%1</source>
        <translation>Kelime dosyaları oluşturulmadı.

%1</translation>
    </message>
    <message>
        <source>Now in your own Vocora folder.</source>
        <translation>Artık kendi Vocora klasörünüzdesiniz.</translation>
    </message>
    <message>
        <source>There is no config.cfg in %1, so Vocora started there shows no words.</source>
        <translation>%1 içinde config.cfg yok, bu yüzden orada başlatılan Vocora hiç kelime göstermez.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names no word files.</source>
        <translation>%1 içindeki config.cfg hiçbir kelime dosyası belirtmiyor.</translation>
    </message>
    <message>
        <source>config.cfg in %1 names other word files: %2 and %3.</source>
        <translation>%1 içindeki config.cfg başka kelime dosyalarını belirtiyor: %2 ve %3.</translation>
    </message>
    <message>
        <source>Should config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora&apos;nın göstermesi için config.cfg %1 ve %2 dosyalarını belirtsin mi?</translation>
    </message>
    <message>
        <source>Should a new config.cfg name %1 and %2, so that Vocora shows them?</source>
        <translation>Vocora&apos;nın göstermesi için %1 ve %2 dosyalarını belirten yeni bir config.cfg oluşturulsun mu?</translation>
    </message>
    <message>
        <source>config.cfg was not changed: %1</source>
        <translation>config.cfg değiştirilmedi: %1</translation>
    </message>
    <message>
        <source>config.cfg was not changed.

%1</source>
        <translation>config.cfg değiştirilmedi.

%1</translation>
    </message>
    <message>
        <source>config.cfg now names the word files.</source>
        <translation>config.cfg artık kelime dosyalarını belirtiyor.</translation>
    </message>
    <message>
        <source>Exported 1 pair.</source>
        <translation>1 çift dışa aktarıldı.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n pairs.</source>
        <translation>
            <numerusform>%n çift dışa aktarıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <translation>
            <numerusform>%n çift</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open Word Files...</source>
        <translation>Kelime &amp;Dosyalarını Aç...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save and start</source>
        <translation>Kaydet ve başlat</translation>
    </message>
    <message>
        <source>Save and start Vocora</source>
        <translation>Kaydet ve Vocora&apos;yı başlat</translation>
    </message>
    <message>
        <source>Re&amp;move Pairs</source>
        <translation>Çiftleri &amp;Kaldır</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Yukarı &amp;Taşı</translation>
    </message>
    <message>
        <source>&amp;Sort by List A</source>
        <translation>&amp;A Listesine Göre Sırala</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Ön&amp;cekini Bul</translation>
    </message>
    <message>
        <source>%1 (path too long)</source>
        <translation>%1 (yol çok uzun)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (okunamıyor)</translation>
    </message>
    <message>
        <source>%1 (new file)</source>
        <translation>%1 (yeni dosya)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele %1</translation>
    </message>
</context>
</TS>
