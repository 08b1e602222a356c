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
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation type="vanished">Automatické napojení</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation type="vanished">Spustit diagnostiku</translation>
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
        <translation type="vanished">Napojení</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation type="vanished">Vpravo/Vlevo</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation type="vanished">Přední/Zadní</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation type="vanished">Nastavit napojení</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation type="vanished">Zrušit napojení</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation type="vanished">1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation type="vanished">Rychlost motoru</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation type="vanished">Nastavit rychlost motoru</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation type="vanished">Zpoždění zavádění</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation type="vanished">ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation type="vanished">Nastavit zpoždění</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation type="vanished">Nastavit polohu papíru</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation type="vanished">Nastavit konec papíru</translation>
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
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Zadejte celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation type="vanished">Aktualizovat firmware skeneru ze souboru</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="vanished">Nahrát</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation type="vanished">Rychlost zpětného posuvu</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="vanished">Pomalu</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="vanished">Rychle</translation>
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
        <translation>Ukládání času úsporného režimu</translation>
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
        <translation type="vanished">Je k dispozici nový firmware, nainstalovat automaticky?</translation>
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
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Vložte kalibrační předlohu podle obrázku</translation>
    </message>
</context>
</TS>
