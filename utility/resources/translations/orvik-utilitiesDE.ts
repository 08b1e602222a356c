<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>Über Orvik Dienstprogramme</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Orvik Dienstprogramme</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Serviceprogramm für Orvik-Scanner</translation>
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
        <translation type="vanished">Automatisches Stitching</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation type="vanished">Diagnose ausführen</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Werksoberfläche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation type="vanished">Stitching</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation type="vanished">Rechts/Links</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation type="vanished">Vorne/Hinten</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation type="vanished">Stitching setzen</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation type="vanished">Stitching aufheben</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation type="vanished">1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation type="vanished">Motorgeschwindigkeit</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation type="vanished">Motorgeschwindigkeit setzen</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation type="vanished">Einzugsverzögerung</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation type="vanished">ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation type="vanished">Verzögerung setzen</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation type="vanished">Papierposition setzen</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation type="vanished">Papierende setzen</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Orvik Dienstprogramme</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Scannermodell</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Scanner-Firmware</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Energiespar-Timer (Min.)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation type="vanished">Scanner-Firmware aus Datei aktualisieren</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="vanished">Übertragen</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation type="vanished">Rücklaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="vanished">Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="vanished">Schnell</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>kein Scanner</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation>Energiesparzeit wird gespeichert</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Fehler 101 - Kommunikationsfehler mit dem Scanner</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Fehler 102 - Kommunikationsfehler mit dem Scanner</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Firmware wird übertragen</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Firmware wird übertragen</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Nicht ausschalten</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Scanner nicht öffnen</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation type="vanished">Neue Firmware verfügbar, automatisch installieren?</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>Ü&amp;ber Orvik Dienstprogramme...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Rücklaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Fehler 13. Daten beschädigt</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Fehler 02. Scannerfehler. Aktualisierung des Firmware-Images fehlgeschlagen</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Während des folgenden Vorgangs den Scanner nicht ausschalten, nicht öffnen und das USB-Kabel nicht abziehen. Er kann bis zu 2 Minuten dauern. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Kein Scanner - Scanner einschalten und neu starten oder die Verbindungseinstellungen ändern und neu starten </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Orvik-Scanner nicht erkannt - Scanner einschalten und Software neu starten</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Bitte den Scanner aus- und wieder einschalten und die Software neu starten</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Manuelles Stitching</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Firmware-Installation</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Papierbereitstellung</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Diagnose bestanden</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Fehlercode 101 - Möchten Sie die automatische Korrektur ausführen?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Diagnose abgeschlossen - bitte jetzt Normalisierung und automatisches Stitching ausführen</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Fehler 100 - USB-Lesefehler - bitte den Scanner an einen anderen USB-Anschluss anschließen</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Kalibriervorlage wie abgebildet einlegen</translation>
    </message>
</context>
</TS>
