<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>O nástrojích Orvik</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Nástroje Orvik</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Servisní nástroj pro skenery Orvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>Vložte předlohu</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Vložte kalibrační předlohu podle obrázku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Kontrola kalibrace při 600 dpi</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Úroveň šedé</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Úrovně barev</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Vadné sloupce: %1 (nejvýše %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Rozptyl průměrů kamer: %1 úrovní (nejvýše %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Největší skok na švu: %1 úrovní (nejvýše %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Kontrola kalibrace</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Vyhovuje</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nevyhovuje</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Uložit...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Složka pro protokol kontroly</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Protokol nelze zapsat: %1</translation>
    </message>
    <message>
        <source>Calibration report...</source>
        <translation>Zpráva o kalibraci...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Zpráva byla uložena do %1.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>kamera %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Příliš světlé kamery (oříznuté na 255): žádné</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Příliš světlé kamery (oříznuté na 255): %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Protokol kalibrace</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Uložit...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Složka pro protokol kalibrace</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Protokol nelze zapsat: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>kanál %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>kamera %1: pixelů %2, se ziskem 4095: %3, v saturaci: %4</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>kamera %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Úroveň černé</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Zisk (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Zpráva byla uložena do %1.</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Automatické napojení</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Spustit diagnostiku</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Tovární rozhraní</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>Napojení</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Vpravo/Vlevo</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Přední/Zadní</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Nastavit napojení</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Zrušit napojení</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Rychlost motoru</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Nastavit rychlost motoru</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Zpoždění zavádění</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Nastavit zpoždění</translation>
    </message>
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1, kamera %2, %3 dpi</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>Nastavit polohu papíru</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Nastavit konec papíru</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Příprava papíru</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Konec papíru</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Nástroje Orvik</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Model skeneru</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Firmware skeneru</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Úsporný režim</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Časovač úspory (min)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Online &amp;nápověda</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Zadejte celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Znovu naskenovat předlohu a změřit, jak rovnoměrně kalibrace dopadla</translation>
    </message>
    <message>
        <source>Utilities version</source>
        <translation>Verze nástrojů</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>&amp;Zaznamenat provoz USB do souboru...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>Zaznamenat provoz USB včetně naskenovaných &amp;dat do souboru...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>&amp;Ukončit záznam</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Vytvořit se&amp;rvisní zprávu...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>záznam provozu USB do %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>Zaznamenat provoz USB včetně naskenovaných dat: naskenovaná stránka může být důvěrná; posílejte tento záznam jen tam, kam smí i stránka</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>Zaznamenat provoz USB do souboru (naskenovaná data jen délkou a kontrolním součtem)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Záznam nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Zaznamenat lze jen skener na USB: tento je připojen přes síť.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Vytvořit servisní zprávu</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Servisní zprávu nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>Servisní zpráva byla zapsána do %1 (souborů: %2).</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Aktualizovat firmware skeneru ze souboru</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Soubor firmwaru</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Vybrat soubor firmwaru</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Rychlost zpětného posuvu</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rychle</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Uživatelské rozhraní</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Storno</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>žádný skener</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">Ukládání času úsporného režimu</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Chyba 101 - Selhání komunikace se skenerem</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Chyba 102 - Selhání komunikace se skenerem</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Nahrávání firmwaru</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Nahrávání firmwaru</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Nevypínejte</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Neotevírejte skener</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>Je k dispozici nový firmware, nainstalovat automaticky?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation type="vanished">Zobrazit protokol kalibrace (úroveň černé a zisk podél celého řádku)?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Příprava skeneru</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Barva, černá reference, 600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Barva, bílá reference, 600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Stupně šedi, černá reference, 600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Stupně šedi, bílá reference, 600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Barva, černá reference, 1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Barva, bílá reference, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Stupně šedi, černá reference, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Stupně šedi, bílá reference, 1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Nahrávání korekčních tabulek</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Samokalibrace skeneru</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Ukládání stavu kalibrace</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Automatické napojení</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation>přijatá data nelze uložit</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Stahování firmwaru</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Firmware nelze stáhnout: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Ukládání bloku nastavení</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Ukládání kalibračního bloku</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>firmware se stahuje pouze přes https; settings.xml, oddíl Web, ServerBase je </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Bez kontroly: list je příliš krátký (je třeba nejméně 170 mm)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Bez kontroly: ve skeneru není žádný list</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Bez kontroly: skener skenování přerušil</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Bez kontroly: zastaveno</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Bez kontroly: skener nedodal data skenu</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Kontrola kalibrace: skenování v šedé</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Kontrola kalibrace: barevné skenování</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Zkontrolovat kalibraci nyní (znovu naskenovat předlohu a změřit ji)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Odpověď je delší než 4096 znaků a nebude přijata.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skenování</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>verzi firmwaru skeneru nelze přečíst</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>kalibrační blok nelze přečíst</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>požadavek na skener selhal</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>snímek kalibrační předlohy se vrátil neúplný</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>snímek kalibrační předlohy byl nevěrohodný (bílá u některé kamery není zřetelně nad černou)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>blok zapsaný do skeneru se nepřečetl zpět tak, jak byl odeslán</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>skener nespustil svou vlastní kalibraci</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>skener přestal odpovídat</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>skener byl po uplynutí časového limitu stále zaneprázdněn</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>kalibrace byla zastavena</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>kalibrační blok byl zapsán, ale zápis nelze ověřit</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>kalibrační blok nelze zapsat: stav kalibrace skeneru není znám</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>skener nespustil automatické napojení</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>Čekání na skener</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Bez kontroly: list není kalibrační předloha</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>Blok nastavení načtený ze skeneru je poškozený (jeho kontrolní součet je chybný): nejprve spusťte diagnostiku s automatickou opravou</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Selhalo - blok načtený zpět ze skeneru není odeslaný blok</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Blok nastavení poškozený (chybný kontrolní součet): hodnoty zobrazeny tak, jak byly načteny - spusťte diagnostiku s automatickou opravou</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Kalibrační blok poškozený (chybný kontrolní součet): opravte ho kalibrací skeneru</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>klienta HTTP nelze spustit</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>soubor CA %1: není běžný soubor</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>soubor CA %1: delší než %2 bajtů</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>soubor CA %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>zastaveno na požádání</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>server ohlásil %1 bajtů, více než přípustných %2</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>odpověď serveru není soubor cabinet</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>server odpověděl stavem %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>soubor cabinet má %1 bajtů, více než přípustných %2</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>za koncem souboru cabinet o %1 bajtech následují další data</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>soubor cabinet končí po %1 z %2 bajtů</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>není nastaven žádný webový server</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>zveřejněný text verze není verze</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>soubor cabinet je delší než přípustných %1 bajtů</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>Tovární heslo uložené v souboru nastavení %1 je poškozené; nastavte nové.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>zobrazit bloky nastavení a kalibrace skeneru nebo přečíst libovolný blok v surové podobě</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>pojmenovaná pole bloků 7 a 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>surové bajty libovolného bloku</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is also reported as the utility always
does (a message and a line in the activity log). Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation type="vanished">dump: najde skener jako &apos;info&apos;, přečte jeho blok nastavení (blok 7) a blok
kalibrace (blok 23) a vypíše jejich pojmenovaná pole: úsporný režim, čtyři sady
napojení, rychlost motoru, konec a polohu papíru, zpoždění podávání, verzi
nastavení, slova stavu kalibrace a rychlost převíjení, každý blok s výsledkem
kontrolního součtu. Blok se špatným kontrolním součtem se navíc ohlásí tak, jak to
program dělá vždy (zpráva a řádek v protokolu činnosti). Do skeneru nic nezapíše.

read: přečte LENGTH bajtů (1 až 10485760) bloku ID tak, jak ho skener uchovává
(příkazy 112 a 150), a zapíše surové bajty do FILE (-o nebo --output), nebo na
standardní výstup, pokud to není terminál; zprávy pak jdou na standardní chybový
výstup. Blok kratší než LENGTH se vrátí celý, s poznámkou o své velikosti. ID
bloků: 3 a 4 korekční tabulky 600 dpi, 7 nastavení, 10 a 11 tónové tabulky, 12 a
13 korekční tabulky 1200 dpi, 23 kalibrace. ID 1 se odmítá: u příkazu čtení volí
obrazová data. Do skeneru nic nezapíše.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>ID bloku musí být číslo od 0 do 2147483647</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>délka musí být počet bajtů od 1 do %1</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>blok 1 nelze přečíst: u příkazu čtení (150) volí ID 1 obrazová data skenu, ne uložený blok</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>kalibrovat skener (tlačítko Kalibrovat), volitelně se zprávou</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">Spustí postup tlačítka Kalibrovat. Nejprve se zeptá &quot;Insert Calibration target as
shown&quot; jako otázku ano/ne (--yes na ni odpoví). Skenery s firmwarem starším než
1.07 kalibruje program: černé a bílé snímky při 600 a 1200 dpi, vypočtené a
nahrané korekční tabulky, asi čtyři minuty pevných čekání a k tomu přenosy; novější
firmware se kalibruje sám, zatímco program čeká. Na terminálu ukazuje ukazatel
průběhu běžící krok, jinak je každý krok jeden prostý řádek. Končí &quot;Hotovo&quot; nebo
&quot;Selhalo&quot;.

--report DIR  po úplné kalibraci programem zapíše do DIR (vytvoří ho, chybí-li)
              pro každé rozlišení calibration-600dpi.csv / -1200dpi.csv (řádek na
              pixel: kamera, každé slovo černé a zesílení, oříznuté průměry) a
              calibration-600dpi.svg / -1200dpi.svg (úroveň černé a zesílení podél
              řádku, kamera po kameře) a summary.txt: pro každou kameru pixely,
              jejichž zesílení skončilo na 4095 nebo jejichž průměr se ořízl. Po
              &quot;Selhalo&quot; se žádná zpráva nezapíše; řádek to oznámí i proč.

Návratový kód 0 jen pro &quot;Hotovo&quot;; 1 pro &quot;Selhalo&quot;, zrušenou otázku, odmítnutý
skener nebo zprávu, kterou nešlo zapsat; 2 pro chybný příkazový řádek.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>průměry kamer (úrovně)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>kamera %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>znovu naskenovat předlohu a změřit, jak rovnoměrně kalibrace dopadla</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side) and the defective columns (more
than 12 levels from the median of their 8 neighbours either side). Ends with &quot;Pass&quot;
or &quot;Fail&quot; and the figures: pass when the spread is at most 4 levels, every seam
step at most 3 and no column defective.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed (no verdict then: no JSON object, the reason on standard
error) or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">Zeptá se &quot;Insert Calibration target as shown&quot; jako otázku ano/ne (--yes na ni
odpoví); stačí kalibrační předloha nebo čistě bílý list dlouhý alespoň 170 mm.
Pak ho naskenuje při 600 dpi přes celý řádek snímače, nejprve v šedi a pak
barevně, s ukazatelem průběhu na terminálu, a změří 100 mm listu po jeho prvních
60 mm: pro každou kameru a kanál průměrnou úroveň, rozptyl průměrů kamer, skok na
každém ze čtyř švů kamer (16 sloupců na každé straně) a vadné sloupce (víc než 12
úrovní od mediánu jejich 8 sousedů na každé straně). Končí &quot;Vyhovuje&quot; nebo
&quot;Nevyhovuje&quot; a hodnotami: vyhovuje, je-li rozptyl nejvýše 4 úrovně, každý skok na
švu nejvýše 3 a žádný sloupec vadný.

--report DIR  zapíše do DIR (vytvoří ho, chybí-li) calibration-check.csv (řádek na
              sloupec: jeho poloha, kamera, úroveň šedé, červené, zelené a modré,
              zda je vadný) a calibration-check.svg (profil podél řádku s
              hranicemi kamer a vyznačenými vadnými sloupci).

Návratový kód 0 pro &quot;Vyhovuje&quot;; 1 pro &quot;Nevyhovuje&quot; a také pro zrušenou otázku,
odmítnutý skener, sken, který selhal (pak bez výsledku: žádný objekt JSON, důvod
na standardním chybovém výstupu), nebo zprávu, kterou nešlo zapsat; 2 pro chybný
příkazový řádek.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>vypsat kontrolní součty bloku a obrazu souborů</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Vypíše pro každý soubor jeho kontrolní součty bloku a obrazu tak, jak stojí v
datech (nejvýznamnější bajt první), a zda soubor končí platným kontrolním součtem
bloku, jak musí blok nastavení přečtený ze skeneru. Nepotřebuje skener.

Soubor, který nelze přečíst (složka, zařízení, roura, soubor větší než 10485760
bajtů), dostane řádek na standardním chybovém výstupu; ostatní se přesto vypíší a
návratový kód je pak 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>za %1 nesmí nic následovat</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 potřebuje shell: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>neznámý přepínač %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>zadejte příkaz</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 bere jeden příkaz, ne &apos;%2&apos;</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>žádný příkaz %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Více informací: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 musí být %2, ne &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 musí být celé číslo %2, ne &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 musí být celé číslo od -2147483648 do 2147483647, ne &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>zadejte jedno z: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>žádný podpříkaz %1 (existují %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 je zadán dvakrát</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nebere žádnou hodnotu</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 potřebuje %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 chybí</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nečekaný argument %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>chybí %1</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 nesmí být prázdný</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Podpříkazy:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Nejprve se zeptá na tovární heslo (při psaní se nezobrazuje); --password-stdin
ho místo toho přečte z prvního řádku standardního vstupu. Špatné heslo nic nezmění
a skončí s návratovým kódem 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json místo toho vypíše výsledek jako jeden objekt JSON na standardní výstup (jeho
klíče uvádí příručka); zprávy a otázky pak jdou na standardní chybový výstup.
Příkaz, který selže dřív, než má výsledek, nevypíše žádný objekt a skončí svým
obvyklým kódem.
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable or a value is out of range it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation type="vanished">Přečte blok nastavení skeneru a zkontroluje každou hodnotu proti jejímu povolenému
rozsahu, jako stránka diagnostiky, a jmenuje každou hodnotu mimo rozsah. Je-li
verze nastavení nepoužitelná nebo hodnota mimo rozsah, zeptá se, zda spustit
automatickou opravu (--yes odpoví Ano). Automatická oprava přepíše blok opravenými
hodnotami: každá hodnota napojení %1, úsporný režim %2 minut, zpoždění podávání
%3 ms, a rychlost motoru, konec a poloha papíru se vrátí jen mimo rozsah; potom
spusťte kalibraci a &apos;stitch auto&apos;. S --autocorrect se automatická oprava spustí
hned, bez kontroly.

Návratový kód 0, když každá hodnota prošla nebo blok přečtený zpět po automatické
opravě je zapsaný blok; jinak 1 (také když blok nastavení nešlo přečíst celý: pak
se nic nezapíše).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>zkontrolovat uložená nastavení skeneru a nabídnout automatickou opravu</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>nainstalovat firmware skeneru ze souboru cabinet nebo z webového serveru výrobce</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>nainstalovat firmware skeneru z firmwarového cabinetu na disku</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>zobrazit firmware, který zveřejňuje webový server výrobce, a firmware skeneru</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>stáhnout a nainstalovat novější firmware z webového serveru výrobce</translation>
    </message>
    <message>
        <source>install: finds the scanner as &apos;info&apos; does, asks the firmware warning (message 105)
as a y/N question (--yes answers it), then checks the cabinet&apos;s descriptor and both
images with the file checksum and writes them as blocks 1 and 2, waiting 40 s after
the first and 30 s after the second (do not power off or unplug the scanner
meanwhile). It ends with the message the utility shows: &quot;Please power cycle scanner
and restart software&quot; when done, &quot;Error 13. Data corrupt&quot; for a cabinet that is
missing, damaged or incomplete (nothing is sent then), &quot;Error 02. Scanner Error. 
 Firmware image update failed&quot; for an image that does not match its descriptor or
a transfer the scanner refused. A cabinet set that spans several files is read from
its first file only.
Exit status: 0 installed, 1 not installed (declined, refused or failed), 2 usage.

check: asks the maker&apos;s web server (settings.xml, section Web, ServerBase) which
scanner firmware it publishes, and prints that version and the scanner&apos;s. Exit
status: 0 up to date, 100 newer firmware is published, 1 when either version cannot
be had (no server set, the server unreachable, the scanner refused).

update: checks as &apos;check&apos; does; when newer firmware is published, asks &quot;new firmware
is available, autoinstall ?&quot; (--yes answers it), downloads the published cabinet with
a progress bar of the bytes received and installs it as the desktop utility does (the
installer asks its own warning first). Exit status: 0 up to date or installed, 1
otherwise.
</source>
        <translation>install: najde skener jako &apos;info&apos;, položí varování k firmwaru (zpráva 105) jako
otázku ano/ne (--yes na ni odpoví), pak zkontroluje popisovač cabinetu a oba obrazy
souborovým kontrolním součtem a zapíše je jako bloky 1 a 2, se čekáním 40 s po
prvním a 30 s po druhém (skener mezitím nevypínejte ani neodpojujte). Končí
zprávou, kterou program ukazuje: &quot;Please power cycle scanner and restart software&quot;
po dokončení, &quot;Error 13. Data corrupt&quot; pro chybějící, poškozený nebo neúplný
cabinet (pak se nic neodešle), &quot;Error 02. Scanner Error. Firmware image update
failed&quot; pro obraz, který neodpovídá popisovači, nebo přenos, který skener odmítl.
Sada cabinetů přes více souborů se čte jen z prvního souboru.
Návratový kód: 0 nainstalováno, 1 nenainstalováno (odmítnuto, zamítnuto nebo
selhalo), 2 chybné použití.

check: zeptá se webového serveru výrobce (settings.xml, oddíl Web, ServerBase),
který firmware zveřejňuje, a vypíše tuto verzi a verzi skeneru. Návratový kód:
0 aktuální, 100 je zveřejněn novější firmware, 1 když některou verzi nelze získat
(žádný server, server nedostupný, skener odmítnut).

update: zkontroluje jako &apos;check&apos;; je-li zveřejněn novější firmware, zeptá se &quot;new
firmware is available, autoinstall ?&quot; (--yes na to odpoví), stáhne zveřejněný
cabinet s ukazatelem přijatých bajtů a nainstaluje ho jako desktopový program
(instalátor nejprve položí své vlastní varování). Návratový kód: 0 aktuální nebo
nainstalováno, jinak 1.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>najít skener a zobrazit jeho model, firmware a verzi programu</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Hledá skener přes každý přenos (nejprve Ethernet, pokud ho volí nastavení
připojení), odmítne model, který program nepodporuje, přečte bloky nastavení a
kalibrace skeneru a vypíše model skeneru, firmware skeneru, verzi programu a dobu
úsporného režimu. Chybí-li skener, není podporován nebo nelze přečíst jeho blok
kalibrace, vypíše odmítnutí a skončí s návratovým kódem 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>nastavit heslo listu továrních nastavení</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Dvakrát se zeptá na nové tovární heslo (při psaní se nezobrazuje) a uloží ho pro
pole hesla desktopového programu: 1 až 31 znaků, žádné řídicí znaky. Uchová se jen
osolený hash, v settings.xml (oddíl Factory_Interface, PasswordHash); odstraňte tuto
hodnotu pro návrat k dodanému heslu. Nepotřebuje skener.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Servisní operace se skenerem Orvik z terminálu.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Příkazy:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Přepínače:</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation type="vanished">  --simulate[=PROFILE]  mluvit s vestavěným virtuálním skenerem místo skutečného;
                        PROFILE je text profilu z ORVIK_VIRTUAL_SCANNER, například
                        model=52,firmware=1.07 (prázdný: výchozí skener)
  --yes, -y             odpovědět Ano na každou otázku (a OK na výzvu k předloze);
                        bez něj se otázky čtou ze standardního vstupu a žádný
                        vstup znamená Ne
  --verbose             ukázat také řádky zařízení komponenty USB (cesta,
                        rychlost, koncové body) na standardním chybovém výstupu;
                        jsou vždy v jejím záznamu
  --help, -h            ukázat tento text; &apos;orvik-cli help COMMAND&apos; ukáže text
                        příkazu
  --version             ukázat verzi programu
  --completion bash     vypsat skript doplňování pro bash s příkazy a přepínači
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C (SIGINT) nebo SIGTERM zastaví kalibraci nebo instalaci firmwaru v jejím
příštím bezpečném bodě, s výsledkem neúspěšného běhu; program pak skončí s kódem
130 nebo 143. Druhý program ukončí hned. U otázky nebo výzvy k heslu ho ukončí
hned už první, jako Ne, s terminálem, jaký byl. Výstup, který nelze zapsat (plný
disk, zavřená roura), dá návratový kód 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>naskenovat stránku do souboru PNG, PNM nebo TIFF</translation>
    </message>
    <message>
        <source>Scans the page in the scanner to FILE, through the same scan path as the SANE
backend. FILE ends in .png, .pnm (.ppm, .pgm, .pbm) or .tif/.tiff, which chooses the
format; it is written only once the page is whole. On a terminal a progress bar
counts the lines received against the most the area can hold (the page may end
before).
FILE is checked before the scan starts (its folder, what stands there, a TIFF&apos;s
4 GiB). A file replaced keeps its mode and owner. A stop (Ctrl+C) while the image is
written ends before FILE is put in place: the old FILE stays, no temporary file is
left.

--mode        color (default), gray or lineart (1 bit, black below half grey)
--resolution  dots per inch (default 300), one the scanner offers: 100 to 600 and
              1200 natively, 800, 1600 and 2400 enlarged from 600
--area        X,Y,W,H in mm from the scanner&apos;s origin (default: the whole width and
              279.4 mm down)
--output, -o  the image file (required)

Exit status 0 for a whole page; 1 for no scanner, no paper, a jam, a failed transfer
or a file that could not be written; 2 for a wrong command line; 130 when stopped by
Ctrl-C (SIGINT), 143 by SIGTERM.
</source>
        <translation>Naskenuje stránku ve skeneru do FILE, stejnou cestou jako backend SANE. FILE
končí na .png, .pnm (.ppm, .pgm, .pbm) nebo .tif/.tiff, což volí formát; zapíše se
až po celé stránce. Na terminálu počítá ukazatel průběhu přijaté řádky proti
největšímu počtu, který oblast pojme (stránka může skončit dřív).
FILE se zkontroluje před začátkem skenu (jeho složka, co tam stojí, 4 GiB u TIFF).
Nahrazený soubor si ponechá režim a vlastníka. Zastavení (Ctrl+C) během zápisu
obrazu skončí dřív, než se FILE umístí: starý FILE zůstane, žádný dočasný soubor
nezůstane.

--mode        color (výchozí), gray nebo lineart (1 bit, černá pod polovinou šedé)
--resolution  body na palec (výchozí 300), jedno z nabízených skenerem: 100 až 600
              a 1200 nativně, 800, 1600 a 2400 zvětšeno z 600
--area        X,Y,W,H v mm od počátku skeneru (výchozí: celá šířka a 279,4 mm dolů)
--output, -o  obrazový soubor (povinný)

Návratový kód 0 pro celou stránku; 1 pro žádný skener, žádný papír, zaseknutí,
selhaný přenos nebo soubor, který nešlo zapsat; 2 pro chybný příkazový řádek; 130
při zastavení Ctrl-C (SIGINT), 143 při SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Poloha papíru</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Konec papíru</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Uloží N jako rychlost motoru a odešle blok nastavení, jako to dělá &quot;Set Motor
Speed&quot; stránky &quot;Manual Stitch&quot;. Žádný limit se neuplatní (diagnostika přijímá %1 až
%2). Patří k továrnímu rozhraní.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Uloží MS (%1 až %2 milisekund) jako zpoždění podávání a odešle blok nastavení,
jako to dělá &quot;Set Load Delay&quot; stránky &quot;Manual Stitch&quot;. Hodnota mimo rozsah se
odmítne a nic se neodešle (návratový kód 1). Patří k továrnímu rozhraní.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Uloží N jako polohu nebo konec papíru a odešle blok nastavení, jako to dělají &quot;Set
paper stage&quot; a &quot;Set paper end&quot; stránky &quot;Paper Staging&quot;. Žádný limit se neuplatní
(diagnostika přijímá polohu papíru %1 až %2 a konec papíru %3 až %4). Patří
k továrnímu rozhraní.
</translation>
    </message>
    <message>
        <source>Writes the power save time as the main window&apos;s Apply does: the accepted range is %1 to
%2 minutes; a number outside it is reported and written as Apply writes it (above %2
becomes %2, below %1 keeps the stored time), and power save is switched on in every
case. The whole settings block is sent, with the other values as the scanner holds
them. When the settings block did not arrive whole (a failed, short or corrupted
read), nothing is written and the exit status is 1.
</source>
        <translation>Zapíše dobu úsporného režimu jako Použít v hlavním okně: povolený rozsah je %1 až
%2 minut; číslo mimo něj se ohlásí a zapíše tak, jak ho zapisuje Použít (nad %2 se
stane %2, pod %1 zůstane uložená doba), a úsporný režim se v každém případě zapne.
Odešle se celý blok nastavení, s ostatními hodnotami, jak je skener drží. Nedorazil-
li blok nastavení celý (selhané, krátké nebo poškozené čtení), nic se nezapíše a
návratový kód je 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>v milisekundách od %1 do %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>v minutách od %1 do %2 (větší číslo nastaví %2, menší ponechá uloženou dobu)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>nastavit rychlost motoru skeneru</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>nastavit zpoždění podávání skeneru v milisekundách</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>nastavit polohu nebo konec papíru</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>nastavit rychlost převíjení (slow nebo fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Nastaví rychlost převíjení v bloku kalibrace skeneru (1 pomalu, 3 rychle) a odešle
blok, jako stránka &quot;Rewind speed&quot;; blok se odešle i tehdy, byla-li rychlost už ta
zvolená.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>nastavit dobu úsporného režimu skeneru v minutách (Použít v hlavním okně)</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation type="vanished">show   vypíše obě sady napojení (600 a 1200 dpi, každá pět hodnot Vpravo/Vlevo a
       pět Vpředu/Vzadu), rychlost motoru a zpoždění podávání.
set    uloží pět hodnot každé zadané skupiny do sady rozlišení (600 dpi, chybí-li
       --dpi) a odešle blok nastavení, jako &quot;Set Stitch&quot;. Hodnota se přijme jen pod
       limitem své sady: Vpravo/Vlevo %1 při 600 dpi a %2 při 1200 dpi,
       Vpředu/Vzadu %3 a %4; hodnoty na limitu a nad ním se ohlásí jako nepřijaté
       a návratový kód je 1, ostatní se přesto odešlou.
auto   požádá o kalibrační předlohu (Enter; --yes na to odpoví) a spustí rutinu
       automatického napojení skeneru, čeká, dokud je skener zaneprázdněn, nejvýše
       dobu nastavenou v Scanner/RoutineTimeLimitSeconds v settings.xml, a pak
       přečte zpět blok nastavení s novými hodnotami napojení. Vypíše &quot;Hotovo&quot;
       (kód 0) nebo &quot;Selhalo&quot; (kód 1), když skener přestal odpovídat, byl příliš
       dlouho zaneprázdněn nebo blok nešlo přečíst zpět.

show a set patří k továrnímu rozhraní.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>zobrazit nebo nastavit hodnoty napojení, nebo spustit automatické napojení</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>vypsat obě sady napojení, rychlost motoru a zpoždění podávání</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>uložit hodnoty napojení a odeslat blok nastavení</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>spustit automatické napojení skeneru</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>zadejte --right-left nebo --front-back, každé jako pět celých čísel oddělených čárkami</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>používat skener s těmito ID USB (z lsusb)</translation>
    </message>
    <message>
        <source>Makes the utilities look for the scanner with USB vendor id VID and product id PID
(hexadecimal, as lsusb shows them: &apos;Bus 001 Device 005: ID VID:PID ...&apos;). The ids go
into your settings file ($XDG_CONFIG_HOME/orvik/usb.conf, ~/.config/orvik/usb.conf by
default); its other lines and comments stay as they are. The environment variables
ORVIK_USB_VID and ORVIK_USB_PID still override it. Then writes the udev rule that
lets you open the scanner without root beside it (70-orvik-scanner.rules), and
prints the rule and the commands that install it (the rule the package installs
names placeholder ids and is inactive).
</source>
        <translation>Nechá programy hledat skener s ID výrobce USB VID a ID produktu PID
(šestnáctkově, jak je ukazuje lsusb: &apos;Bus 001 Device 005: ID VID:PID ...&apos;). ID
přijdou do vašeho souboru nastavení ($XDG_CONFIG_HOME/orvik/usb.conf, výchozí
~/.config/orvik/usb.conf); jeho ostatní řádky a komentáře zůstanou, jak jsou.
Proměnné prostředí ORVIK_USB_VID a ORVIK_USB_PID mají dál přednost. Pak vedle
zapíše pravidlo udev, které vám dovolí otevřít skener bez roota
(70-orvik-scanner.rules), a vypíše pravidlo a příkazy, které ho nainstalují
(pravidlo instalované balíčkem uvádí zástupná ID a je neaktivní).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>&apos;%1&apos; není VID:PID (dvě šestnáctková čísla od 1 do ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>nebylo zadáno tovární heslo; nic se nezměnilo</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>špatné tovární heslo; nic se nezměnilo</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Nové tovární heslo: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Zadejte ho znovu: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>nebylo zadáno heslo; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>obě zadání se liší; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>složku nastavení nelze použít; nic se nezměnilo</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Tovární heslo změněno.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>heslo je prázdné; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>pole hesla přijme nejvýše 31 znaků; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>heslo obsahuje řídicí znaky; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>heslo nešlo zahašovat; nic se nezměnilo</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>heslo je delší než %1 bajtů; nic se nezměnilo</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>rozptyl průměrů kamer</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>skoky na švech</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>vadné sloupce</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>úrovní</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>nejvýše</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>příliš velký</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is damaged: its fields are shown as read,
marked (--json: &quot;damaged&quot;: true), and it is also reported as the utility always
does (a message and a line in the activity log). Exit status 1 when a block is
damaged or could not be read. Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. A whole block
that ends in a checksum (3, 4, 7, 10 to 13, 23) and fails it is written as read,
with a warning, and the exit status is 1. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation>dump: najde skener jako &apos;info&apos;, přečte jeho blok nastavení (blok 7) a blok
kalibrace (blok 23) a vypíše jejich pojmenovaná pole: úsporný režim, čtyři sady
napojení, rychlost motoru, konec a polohu papíru, zpoždění podávání, verzi
nastavení, slova stavu kalibrace a rychlost převíjení, každý blok s výsledkem
kontrolního součtu. Blok se špatným kontrolním součtem je poškozený: jeho pole se
zobrazí tak, jak byla načtena, označená (--json: &quot;damaged&quot;: true), a navíc se
ohlásí tak, jak to program dělá vždy (zpráva a řádek v protokolu činnosti).
Návratový kód 1, je-li blok poškozený nebo nešel přečíst. Do skeneru nic
nezapíše.

read: přečte LENGTH bajtů (1 až 10485760) bloku ID tak, jak ho skener uchovává
(příkazy 112 a 150), a zapíše surové bajty do FILE (-o nebo --output), nebo na
standardní výstup, pokud to není terminál; zprávy pak jdou na standardní chybový
výstup. Blok kratší než LENGTH se vrátí celý, s poznámkou o své velikosti. Celý
blok, který končí kontrolním součtem (3, 4, 7, 10 až 13, 23) a neprojde jím, se
zapíše tak, jak byl přečten, s varováním, a návratový kód je 1. ID bloků: 3 a 4
korekční tabulky 600 dpi, 7 nastavení, 10 a 11 tónové tabulky, 12 a 13 korekční
tabulky 1200 dpi, 23 kalibrace. ID 1 se odmítá: u příkazu čtení volí obrazová
data. Do skeneru nic nezapíše.
</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;. Every block written is read back and compared; a scanner
that does not give the correction tables back cannot show them: they count as
sent, and a line (and the activity log, the report&apos;s summary.txt and --json&apos;s
tables_not_compared) says which were not compared.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation>Spustí postup tlačítka Kalibrovat. Nejprve se zeptá &quot;Insert Calibration target as
shown&quot; jako otázku ano/ne (--yes na ni odpoví). Skenery s firmwarem starším než
1.07 kalibruje program: černé a bílé snímky při 600 a 1200 dpi, vypočtené a
nahrané korekční tabulky, asi čtyři minuty pevných čekání a k tomu přenosy; novější
firmware se kalibruje sám, zatímco program čeká. Na terminálu ukazuje ukazatel
průběhu běžící krok, jinak je každý krok jeden prostý řádek. Končí &quot;Hotovo&quot; nebo
&quot;Selhalo&quot;. Každý zapsaný blok se přečte zpět a porovná; skener, který korekční
tabulky nevrací, je nemůže ukázat: počítají se jako odeslané a řádek (i protokol
činnosti, summary.txt zprávy a tables_not_compared v --json) uvede, které nebyly
porovnány.

--report DIR  po úplné kalibraci programem zapíše do DIR (vytvoří ho, chybí-li)
              pro každé rozlišení calibration-600dpi.csv / -1200dpi.csv (řádek na
              pixel: kamera, každé slovo černé a zesílení, oříznuté průměry) a
              calibration-600dpi.svg / -1200dpi.svg (úroveň černé a zesílení podél
              řádku, kamera po kameře) a summary.txt: pro každou kameru pixely,
              jejichž zesílení skončilo na 4095 nebo jejichž průměr se ořízl. Po
              &quot;Selhalo&quot; se žádná zpráva nezapíše; řádek to oznámí i proč.

Návratový kód 0 jen pro &quot;Hotovo&quot;; 1 pro &quot;Selhalo&quot;, zrušenou otázku, odmítnutý
skener nebo zprávu, kterou nešlo zapsat; 2 pro chybný příkazový řádek.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>vzorky na 255 (%)</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side), the defective columns (more
than 12 levels from the median of their 8 neighbours either side) and the share of
the camera&apos;s samples at 255, the top code: a camera clipped there is too bright
(99 % of its samples at 255 in a channel, 75 % in grey, or 90 % while the other
cameras have twice its share below 255). Ends with &quot;Pass&quot; or &quot;Fail&quot; and the
figures: pass when the spread is at most 4 levels, every seam step at most 3, no
column defective and no camera too bright. A sheet that is not the calibration
target (more than 5 % of its columns darker than 128 or changing down the sheet)
gives no verdict: &quot;No check: the sheet is not the calibration target&quot;.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed or a sheet that is not the target (no verdict then: no
JSON object, the reason on standard error) or a report that could not be written; 2
for a wrong command line.
</source>
        <translation>Zeptá se &quot;Insert Calibration target as shown&quot; jako otázku ano/ne (--yes na ni
odpoví); stačí kalibrační předloha nebo čistě bílý list dlouhý alespoň 170 mm.
Pak ho naskenuje při 600 dpi přes celý řádek snímače, nejprve v šedi a pak
barevně, s ukazatelem průběhu na terminálu, a změří 100 mm listu po jeho prvních
60 mm: pro každou kameru a kanál průměrnou úroveň, rozptyl průměrů kamer, skok na
každém ze čtyř švů kamer (16 sloupců na každé straně), vadné sloupce (víc než 12
úrovní od mediánu jejich 8 sousedů na každé straně) a podíl vzorků kamery na 255,
nejvyšším kódu: kamera tam oříznutá je příliš světlá (99 % jejích vzorků na 255
v kanálu, 75 % v šedi, nebo 90 %, když ostatní kamery mají dvojnásobek jejího
podílu pod 255). Končí &quot;Vyhovuje&quot; nebo &quot;Nevyhovuje&quot; a hodnotami: vyhovuje, je-li
rozptyl nejvýše 4 úrovně, každý skok na švu nejvýše 3, žádný sloupec vadný a žádná
kamera příliš světlá. List, který není kalibrační předloha (víc než 5 % jeho
sloupců tmavších než 128 nebo měnících se podél listu), nedá žádný výsledek:
&quot;Bez kontroly: list není kalibrační předloha&quot;.

--report DIR  zapíše do DIR (vytvoří ho, chybí-li) calibration-check.csv (řádek na
              sloupec: jeho poloha, kamera, úroveň šedé, červené, zelené a modré,
              zda je vadný) a calibration-check.svg (profil podél řádku s
              hranicemi kamer a vyznačenými vadnými sloupci).

Návratový kód 0 pro &quot;Vyhovuje&quot;; 1 pro &quot;Nevyhovuje&quot; a také pro zrušenou otázku,
odmítnutý skener, sken, který selhal, nebo list, který není předlohou (pak bez
výsledku: žádný objekt JSON, důvod na standardním chybovém výstupu), nebo zprávu,
kterou nešlo zapsat; 2 pro chybný příkazový řádek.
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable, a value is out of range or the block is damaged (it arrived
whole but its checksum is wrong) it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation>Přečte blok nastavení skeneru a zkontroluje každou hodnotu proti jejímu povolenému
rozsahu, jako stránka diagnostiky, a jmenuje každou hodnotu mimo rozsah. Je-li
verze nastavení nepoužitelná, hodnota mimo rozsah nebo blok poškozený (přišel
celý, ale jeho kontrolní součet je chybný), zeptá se, zda spustit automatickou
opravu (--yes odpoví Ano). Automatická oprava přepíše blok opravenými
hodnotami: každá hodnota napojení %1, úsporný režim %2 minut, zpoždění podávání
%3 ms, a rychlost motoru, konec a poloha papíru se vrátí jen mimo rozsah; potom
spusťte kalibraci a &apos;stitch auto&apos;. S --autocorrect se automatická oprava spustí
hned, bez kontroly.

Návratový kód 0, když každá hodnota prošla nebo blok přečtený zpět po automatické
opravě je zapsaný blok; jinak 1 (také když blok nastavení nešlo přečíst celý: pak
se nic nezapíše).
</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time, and marks a block
that arrived whole but fails its checksum as damaged (its values are shown as
read; --json: &quot;damaged&quot;: true). When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation>Hledá skener přes každý přenos (nejprve Ethernet, pokud ho volí nastavení
připojení), odmítne model, který program nepodporuje, přečte bloky nastavení a
kalibrace skeneru a vypíše model skeneru, firmware skeneru, verzi programu a dobu
úsporného režimu a blok, který přišel celý, ale neprojde svým kontrolním součtem,
označí jako poškozený (jeho hodnoty se zobrazí tak, jak byly načteny; --json:
&quot;damaged&quot;: true). Chybí-li skener, není podporován nebo nelze přečíst jeho blok
kalibrace, vypíše odmítnutí a skončí s návratovým kódem 1.
</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --record FILE         write every escape the USB component carries in this run
                        into FILE, one JSON line each, for a developer to read or
                        replay (scan data by length and checksum only)
  --record-scan-data    with --record: keep the scanned images&apos; bytes in FILE too;
                        a scanned page may be confidential, so send such a record
                        only where the page itself may go
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation>  --simulate[=PROFILE]  mluvit s vestavěným virtuálním skenerem místo skutečného;
                        PROFILE je text profilu z ORVIK_VIRTUAL_SCANNER, například
                        model=52,firmware=1.07 (prázdný: výchozí skener)
  --yes, -y             odpovědět Ano na každou otázku (a OK na výzvu k předloze);
                        bez něj se otázky čtou ze standardního vstupu a žádný
                        vstup znamená Ne
  --record FILE         zapsat do FILE každý příkaz escape, který komponenta USB
                        v tomto běhu přenese, každý jako jeden řádek JSON, aby ho
                        vývojář mohl číst nebo přehrát (data skenu jen délkou a
                        kontrolním součtem)
  --record-scan-data    s --record: uchovat v FILE i bajty naskenovaných obrázků;
                        naskenovaná stránka může být důvěrná, takový záznam proto
                        posílejte jen tam, kam smí i stránka sama
  --verbose             ukázat také řádky zařízení komponenty USB (cesta,
                        rychlost, koncové body) na standardním chybovém výstupu;
                        jsou vždy v jejím záznamu
  --help, -h            ukázat tento text; &apos;orvik-cli help COMMAND&apos; ukáže text
                        příkazu
  --version             ukázat verzi programu
  --completion bash     vypsat skript doplňování pro bash s příkazy a přepínači
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM, SIGHUP (a dropped session) or SIGQUIT stops a calibration
or a firmware installation at its next safe point, with the outcome of a failed run;
the program then exits with status 128 + the signal&apos;s number (130, 143, 129, 131). A
second one (but SIGHUP) ends the program at once. At a question or the password
prompt the first one ends it at once, as a No, with the terminal as it was. Output
that cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation>Ctrl-C (SIGINT), SIGTERM, SIGHUP (přerušená relace) nebo SIGQUIT zastaví kalibraci
nebo instalaci firmwaru v jejím příštím bezpečném bodě, s výsledkem neúspěšného
běhu; program pak skončí s kódem 128 + číslo signálu (130, 143, 129, 131). Druhý
(kromě SIGHUP) program ukončí hned. U otázky nebo výzvy k heslu ho ukončí hned už
první, jako Ne, s terminálem, jaký byl. Výstup, který nelze zapsat (plný disk,
zavřená roura), dá návratový kód 1.
</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay; a damaged settings block
       (its checksum wrong) is shown as read, marked, with exit status 1.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation>show   vypíše obě sady napojení (600 a 1200 dpi, každá pět hodnot Vpravo/Vlevo a
       pět Vpředu/Vzadu), rychlost motoru a zpoždění podávání; poškozený blok
       nastavení (chybný kontrolní součet) se zobrazí tak, jak byl načten,
       označený, s návratovým kódem 1.
set    uloží pět hodnot každé zadané skupiny do sady rozlišení (600 dpi, chybí-li
       --dpi) a odešle blok nastavení, jako &quot;Set Stitch&quot;. Hodnota se přijme jen pod
       limitem své sady: Vpravo/Vlevo %1 při 600 dpi a %2 při 1200 dpi,
       Vpředu/Vzadu %3 a %4; hodnoty na limitu a nad ním se ohlásí jako nepřijaté
       a návratový kód je 1, ostatní se přesto odešlou.
auto   požádá o kalibrační předlohu (Enter; --yes na to odpoví) a spustí rutinu
       automatického napojení skeneru, čeká, dokud je skener zaneprázdněn, nejvýše
       dobu nastavenou v Scanner/RoutineTimeLimitSeconds v settings.xml, a pak
       přečte zpět blok nastavení s novými hodnotami napojení. Vypíše &quot;Hotovo&quot;
       (kód 0) nebo &quot;Selhalo&quot; (kód 1), když skener přestal odpovídat, byl příliš
       dlouho zaneprázdněn nebo blok nešlo přečíst zpět.

show a set patří k továrnímu rozhraní.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>kontrolní součet platný</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>kontrolní součet CHYBNÝ (poškozeno: hodnoty zobrazeny tak, jak byly přečteny)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Blok nastavení (blok %1, %2 bajtů):</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>nelze přečíst</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Kalibrační blok (blok %1, %2 bajtů):</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Stavová slova 0 až 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Stavová slova 8 a 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>skener nevrátil žádný blok %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>blok %1: skener vrátil %2 z %3 bajtů</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>blok %1: kontrolní součet je chybný: bajty se zapíšou tak, jak byly přečteny, ale nejsou platným blokem</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Blok %1: %2 bajtů zapsáno do %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>nezapisuje surové bajty na terminál; zadejte %1 nebo přesměrujte výstup</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Protokol kalibrace nezapsán: kalibrace selhala (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Žádný protokol kalibrace: skener se kalibroval sám</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Žádný protokol kalibrace: nebyla změřena žádná tabulka</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Protokol kalibrace v %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>zrušeno při výzvě ke kalibrační předloze</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Protokol kontroly v %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 je větší než %2 bajtů, největší blok nebo obraz</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 bajtů</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>kontrolní součet bloku</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>kontrolní součet obrazu</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>končí platným kontrolním součtem bloku: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 patří k %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>ukončeno signálem %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>ukončeno signálem</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>Zpětně přečtený blok se liší od zapsaného.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>Blok nastavení je poškozený: jeho kontrolní součet je chybný. Automatická oprava jej opraví.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Tuto verzi nastavení nástroj neumí zkontrolovat.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Mimo rozsah: %1 = %2 (povoleno %3 až %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 z %2 bajtů</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nic se nezměnilo.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Zveřejněný firmware</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>neznámý: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware skeneru</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>neznámý: informace o zařízení nelze přečíst</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>Firmware skeneru je aktuální.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Je zveřejněn novější firmware.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Pro stahování nelze vytvořit dočasný soubor.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>obraz nemá na šířku žádný pixel</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>oblast může dát %1 bajtů obrazu, víc, než pojme soubor TIFF (%2); zvolte kratší oblast nebo PNG či PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>oblast může dát více řádků, než pojme soubor PNG</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>skener nedodal žádný řádek</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zastaveno</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>na standardní výstup nelze zapisovat: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>na standardní výstup nelze zapisovat</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>neočekávaná chyba</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2; nic se nezměnilo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 nelze zapsat: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 by přepsal záznam, který se přehrává</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>vytvořit jeden archiv verzí, bloků, protokolů a záznamů k odeslání vývojáři</translation>
    </message>
    <message>
        <source>Finds the scanner as &apos;info&apos; does, reads its blocks 7 and 23 and writes one archive
(tar.gz) with: the utility&apos;s and the scanner&apos;s versions and identity, both blocks
raw and decoded, the settings check (the range check without autocorrection), the
activity log, the USB component&apos;s trace log, the USB port settings and the
connection settings, the last three escape records made with --record, and a
README naming each file. It writes nothing to the scanner, and the report is made
also when no scanner answers. The archive holds no password; a record made with
--record-scan-data holds the scanned images.

--output, -o  the archive (default: orvik-report-YYYYMMDD-HHMMSS.tar.gz here, UTC)
--json        list what went in, as JSON on standard output
Exit status: 0 written, 1 the archive could not be written, 2 usage.
</source>
        <translation>Najde skener jako &apos;info&apos;, přečte jeho bloky 7 a 23 a zapíše jeden archiv (tar.gz) s:
verzemi a identitou nástroje a skeneru, oběma bloky v surové i dekódované podobě,
kontrolou nastavení (kontrolou rozsahů bez automatické opravy), protokolem činnosti,
trasovacím protokolem komponenty USB, nastavením portu USB a nastavením připojení,
posledními třemi záznamy escape sekvencí pořízenými s --record a souborem README,
který pojmenuje každý soubor. Do skeneru nic nezapisuje a zpráva vznikne i tehdy,
když žádný skener neodpovídá. Archiv neobsahuje žádné heslo; záznam pořízený s
--record-scan-data obsahuje naskenované obrazy.

--output, -o  archiv (výchozí: orvik-report-YYYYMMDD-HHMMSS.tar.gz zde, UTC)
--json        vypsat, co do něj přišlo, jako JSON na standardní výstup
Návratový kód: 0 zapsáno, 1 archiv nelze zapsat, 2 použití.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Zpráva zapsána do %1 (%2 souborů)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 musí být od 1 do 100000 dpi, ne &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 očekává X,Y,W,H v mm, ne &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>název musí končit na %1, %2 nebo %3</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>ve skeneru není papír</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>papír se zasekl (skenování bylo přerušeno)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>oblast skenování nebo rozlišení není pro tento skener platné</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>skener nedodal data (přenos selhal)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 nezapsán</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 neobsahuje při %3 dpi na šířku ani jeden celý pixel (pixel má %4 mm)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 neobsahuje při %3 dpi na délku ani jeden celý pixel (pixel má %4 mm)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>obraz nelze zapsat: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 pixelů při %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Nepřijato: %1 %2 = %3 (hodnoty musí být menší než %4)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>dokončuje se instalace firmwaru; poté se ukončí</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>žádná složka pro soubor nastavení (je nastaveno HOME?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>%1 nelze přečíst: %2; nic se nezměnilo</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>%1 nelze zapsat: %2; nic se nezměnilo</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Zapsáno %1</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>Pravidlo udev pro tato ID zapsáno do %1:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Chcete-li skener otevírat bez roota, nainstalujte je:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>pak skener odpojte a znovu připojte.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Korekční tabulky odeslány, ale neporovnány: skener nevrací blok %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Korekční tabulky odeslány, ale neporovnány: skener nevrací bloky %1</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Režim skenování</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Vybere režim skenování (např. perokresba, odstíny šedi nebo barva).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Rozlišení skenování</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Nastaví rozlišení naskenovaného obrazu. 800, 1600 a 2400 dpi se zvětšují ze skenu v 600 dpi, neskenují se v tomto rozlišení.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Vyžádá sken v kvalitě náhledu.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Vlevo nahoře x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>Poloha x levého horního rohu oblasti skenování.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Vlevo nahoře y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Poloha y levého horního rohu oblasti skenování. Dolní okraj (br-y, scanimage -y) dává přesně řádky oblasti, bílé pod listem, který končí dříve; se zapnutým zjišťováním délky sken místo toho končí na konci listu.</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Vpravo dole x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>Poloha x pravého dolního rohu oblasti skenování.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Vpravo dole y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Poloha y pravého dolního rohu oblasti skenování: sken dává přesně řádky oblasti, bílé pod listem, který končí dříve. Se zapnutým zjišťováním délky se nepoužívá.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Zjišťování délky</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Skenuje od horního okraje oblasti až do konce listu, ať je jakkoli dlouhý (až 10 m); počet řádků je pak znám až na konci (formáty png, jpeg a pdf programu scanimage jej potřebují předem: použijte pnm nebo tiff).</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Vystředit oblast</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Umístí šířku oblasti skenování (br-x minus tl-x) na středovou čáru dráhy papíru, kde leží vystředěný list; tl-x pak určuje jen šířku.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Zkalibruje skener s vloženou kalibrační předlohou, stejně jako tlačítko Kalibrovat nástroje. Trvá několik minut (asi 5; až 10, když se skener kalibruje sám), během nichž skenovací program čeká; každý krok se zapisuje do protokolu ovladače (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Zkalibrováno</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Zda skener obsahuje úplnou kalibraci (jeho kalibrační záznam, jak jej zanechala poslední kalibrace).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>&amp;O nástrojích Orvik...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Rychlost zpětného posuvu</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Chyba 13. Poškozená data</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Chyba 02. Chyba skeneru. Aktualizace obrazu firmwaru selhala</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Během následující operace skener nevypínejte, neotevírejte ani neodpojujte kabel USB; může trvat až 2 minuty. Chcete pokračovat?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Žádný skener - zapněte skener a spusťte program znovu, nebo změňte nastavení komunikace a spusťte program znovu </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Skener Orvik nebyl rozpoznán - zapněte skener a spusťte software znovu</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Vypněte a znovu zapněte skener a spusťte software znovu</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Ruční napojení</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Instalace firmwaru</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Příprava papíru</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Diagnostika proběhla úspěšně</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Kód chyby 101 - Chcete spustit automatickou opravu?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Diagnostika dokončena - nyní spusťte normalizaci a automatické napojení</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Chyba 100 - Chyba čtení USB - připojte skener k jinému portu USB</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Selhalo - zápis nebylo možné ověřit: skener blok nevrátil</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Selhalo - stav kalibrace skeneru není znám: spusťte kalibraci znovu</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>Skener obsahuje směs starých a nových obrazů firmwaru - před vypnutím skeneru spusťte stejnou instalaci znovu</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>skener používá jiný program</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Vložte kalibrační předlohu podle obrázku</translation>
    </message>
</context>
</TS>
