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
        <translation>Zobrazit protokol kalibrace (úroveň černé a zisk podél celého řádku)?</translation>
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
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Odpověď je delší než 4096 znaků a nebude přijata.</translation>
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
        <source>Sets the resolution of the scanned image.</source>
        <translation>Nastaví rozlišení naskenovaného obrazu.</translation>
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
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Poloha y levého horního rohu oblasti skenování. Oblast dá přesně své řádky, bílé pod listem, který skončí dříve; spodní okraj na největší hodnotě (scanimage: -y 10000) místo toho skenuje až do konce listu, jehož délka je pak známa až na jeho konci (png, jpeg a pdf programu scanimage ji potřebují předem: použijte pnm nebo tiff).</translation>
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
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Poloha y pravého dolního rohu oblasti skenování. Největší hodnota (10000 mm) skenuje až do konce listu, jehož délka je pak známa až na jeho konci; každá menší hodnota dá přesně řádky oblasti, bílé pod listem, který skončí dříve.</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Zkalibruje skener s vloženou kalibrační předlohou, stejně jako tlačítko Kalibrovat v programu; trvá několik minut.</translation>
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
