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
        <translation type="vanished">přijatá data nelze uložit</translation>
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
