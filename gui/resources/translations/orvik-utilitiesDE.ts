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
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>Vorlage einlegen</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Kalibriervorlage wie abgebildet einlegen</translation>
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
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Kalibrierprüfung bei 600 dpi</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Graustufe</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Farbwerte</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Defekte Spalten: %1 (höchstens %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Streuung der Kameramittelwerte: %1 Stufen (höchstens %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Größter Nahtsprung: %1 Stufen (höchstens %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Kalibrierprüfung</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Ordner für den Prüfbericht</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Calibration report...</source>
        <translation>Kalibrierbericht...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Der Bericht wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>Kamera %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Zu helle Kameras (bei 255 abgeschnitten): keine</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Zu helle Kameras (bei 255 abgeschnitten): %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Kalibrierbericht</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Ordner für den Kalibrierbericht</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Der Bericht konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>Kamera %1: %2 Pixel, %3 mit Verstärkung 4095, %4 übersteuert</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Schwarzwert</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Verstärkung (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Der Bericht wurde in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Automatisches Stitching</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Diagnose ausführen</translation>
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
        <translation>Stitching</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Rechts/Links</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Vorne/Hinten</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Stitching setzen</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Stitching aufheben</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motorgeschwindigkeit</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Motorgeschwindigkeit setzen</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Einzugsverzögerung</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Verzögerung setzen</translation>
    </message>
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1, Kamera %2, %3 dpi</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>Papierposition setzen</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Papierende setzen</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Papierbereitstellung</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Papierende</translation>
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
        <translation type="vanished">Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Vorlage erneut scannen und messen, wie gleichmäßig die Kalibrierung ausgefallen ist</translation>
    </message>
    <message>
        <source>Utilities version</source>
        <translation>Version der Utilities</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>USB-&amp;Verkehr in eine Datei aufzeichnen...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>USB-Verkehr mit &amp;Scandaten in eine Datei aufzeichnen...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>Aufzeichnung &amp;anhalten</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Servicebericht &amp;erstellen...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>USB-Verkehr wird in %1 aufgezeichnet</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>USB-Verkehr mit Scandaten aufzeichnen: Eine gescannte Seite kann vertraulich sein; senden Sie diese Aufzeichnung nur dorthin, wohin auch die Seite darf</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>USB-Verkehr in eine Datei aufzeichnen (Scandaten nur als Länge und Prüfsumme)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Die Aufzeichnung kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Nur ein Scanner an USB kann aufgezeichnet werden: Dieser ist über das Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Servicebericht erstellen</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Der Servicebericht kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>Der Servicebericht wurde nach %1 geschrieben (%2 Dateien).</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Scanner-Firmware aus Datei aktualisieren</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Firmware-Datei</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Firmware-Datei auswählen</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Rücklaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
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
        <translation type="vanished">Energiesparzeit wird gespeichert</translation>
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
        <translation>Neue Firmware verfügbar, automatisch installieren?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation type="vanished">Kalibrierbericht anzeigen (Schwarzwert und Verstärkung über die ganze Zeile)?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Scanner wird vorbereitet</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Farbe, Schwarzabgleich, 600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Farbe, Weißabgleich, 600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Graustufen, Schwarzabgleich, 600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Graustufen, Weißabgleich, 600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Farbe, Schwarzabgleich, 1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Farbe, Weißabgleich, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Graustufen, Schwarzabgleich, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Graustufen, Weißabgleich, 1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Korrekturtabellen werden übertragen</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Selbstkalibrierung des Scanners</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Kalibrierstatus wird gespeichert</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Automatisches Stitching</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation>die empfangenen Daten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Firmware wird heruntergeladen</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Die Firmware konnte nicht heruntergeladen werden: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Einstellungsblock wird gespeichert</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Kalibrierblock wird gespeichert</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>Firmware wird nur über https geladen; settings.xml, Abschnitt Web, ServerBase ist </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Keine Prüfung: Das Blatt ist zu kurz (mindestens 170 mm nötig)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Keine Prüfung: Kein Blatt im Scanner</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Keine Prüfung: Der Scanner hat den Scan abgebrochen</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Keine Prüfung: angehalten</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Keine Prüfung: Der Scanner hat die Scandaten nicht geliefert</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Kalibrierung wird geprüft: Graustufenscan</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Kalibrierung wird geprüft: Farbscan</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Kalibrierung jetzt prüfen (Vorlage erneut scannen und messen)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Die Antwort ist länger als 4096 Zeichen und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>die Firmware-Version des Scanners konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>der Kalibrierblock konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>eine Anfrage an den Scanner ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>eine Aufnahme der Kalibriervorlage kam unvollständig zurück</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>eine Aufnahme der Kalibriervorlage war unplausibel (Weiß nicht deutlich über Schwarz in einer Kamera)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>ein an den Scanner geschriebener Block wurde nicht so zurückgelesen, wie er gesendet wurde</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>der Scanner hat seine Selbstkalibrierung nicht gestartet</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>der Scanner antwortet nicht mehr</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>der Scanner war noch beschäftigt, als die Zeitgrenze ablief</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>die Kalibrierung wurde angehalten</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>der Kalibrierblock wurde geschrieben, aber das Schreiben konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>der Kalibrierblock konnte nicht geschrieben werden: der Kalibrierzustand des Scanners ist unbekannt</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>der Scanner hat seine automatische Naht nicht gestartet</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>Warten auf den Scanner</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Keine Prüfung: Das Blatt ist nicht die Kalibriervorlage</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>Der vom Scanner gelesene Einstellungsblock ist beschädigt (seine Prüfsumme ist falsch): führen Sie zuerst die Diagnose mit automatischer Korrektur aus</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Fehlgeschlagen - der vom Scanner zurückgelesene Block ist nicht der gesendete Block</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Einstellungsblock beschädigt (Prüfsumme falsch): Werte wie gelesen angezeigt - führen Sie die Diagnose mit automatischer Korrektur aus</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Kalibrierblock beschädigt (Prüfsumme falsch): kalibrieren Sie den Scanner, um ihn zu reparieren</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>der HTTP-Client konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>die CA-Datei %1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>die CA-Datei %1: länger als %2 Bytes</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>die CA-Datei %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>auf Anforderung angehalten</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>der Server kündigte %1 Bytes an, mehr als die zulässigen %2</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>die Antwort des Servers ist keine Cabinet-Datei</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>die Cabinet-Datei ist %1 Bytes lang, mehr als die zulässigen %2</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>nach dem Ende der %1 Bytes langen Cabinet-Datei folgen weitere Daten</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>die Cabinet-Datei endet nach %1 ihrer %2 Bytes</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>kein Webserver eingestellt</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>der veröffentlichte Versionstext ist keine Version</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>die Cabinet-Datei ist länger als die zulässigen %1 Bytes</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>Das in der Einstellungsdatei %1 gespeicherte Werkspasswort ist beschädigt; legen Sie ein neues fest.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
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
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>die Einstellungs- und Kalibrierblöcke des Scanners zeigen oder einen Block roh lesen</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>die benannten Felder der Blöcke 7 und 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>die rohen Bytes eines beliebigen Blocks</translation>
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
        <translation type="vanished">dump: findet den Scanner wie &apos;info&apos;, liest seinen Einstellungsblock (Block 7) und
seinen Kalibrierblock (Block 23) und gibt ihre benannten Felder aus: Energiesparen,
die vier Stitching-Sätze, Motorgeschwindigkeit, Papierende und Papierposition,
Einzugsverzögerung, Einstellungsversion, die Kalibrierzustandswörter und die
Rückspulgeschwindigkeit, jeder Block mit dem Urteil seiner Prüfsumme. Ein Block mit
falscher Prüfsumme wird außerdem gemeldet, wie das Programm es immer tut (eine
Meldung und eine Zeile im Aktivitätsprotokoll). Schreibt nichts in den Scanner.

read: liest LENGTH Bytes (1 bis 10485760) des Blocks ID so, wie der Scanner ihn
hält (Befehle 112 und 150), und schreibt die rohen Bytes nach FILE (-o oder
--output) oder auf die Standardausgabe, wenn diese kein Terminal ist; Meldungen
gehen dann auf die Standardfehlerausgabe. Ein Block, der kürzer als LENGTH ist,
kommt ganz zurück, mit einem Hinweis auf seine Größe. Block-IDs: 3 und 4 die
600-dpi-Korrekturtabellen, 7 Einstellungen, 10 und 11 die Tonwerttabellen, 12 und
13 die 1200-dpi-Korrekturtabellen, 23 Kalibrierung. ID 1 wird abgelehnt: beim
Lesebefehl wählt sie Bilddaten. Schreibt nichts in den Scanner.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>die Block-ID muss eine Zahl von 0 bis 2147483647 sein</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>die Länge muss eine Anzahl Bytes von 1 bis %1 sein</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>Block-ID 1 kann nicht gelesen werden: beim Lesebefehl (150) wählt ID 1 die Bilddaten eines Scans, keinen gespeicherten Block</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>den Scanner kalibrieren (die Schaltfläche Kalibrieren), auf Wunsch mit Bericht</translation>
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
        <translation type="vanished">Führt den Ablauf der Schaltfläche Kalibrieren aus. Fragt zuerst &quot;Kalibriervorlage
wie abgebildet einlegen&quot; als j/N-Frage (--yes beantwortet sie). Scanner mit
Firmware vor 1.07 kalibriert das Programm: Schwarz- und Weißaufnahmen bei 600 und
1200 dpi, Korrekturtabellen berechnet und übertragen, etwa vier Minuten feste
Wartezeiten und die Übertragungen; neuere Firmware kalibriert sich selbst, während
das Programm wartet. Auf einem Terminal zeigt ein Fortschrittsbalken den laufenden
Schritt, sonst ist jeder Schritt eine einfache Zeile. Endet mit &quot;Abgeschlossen&quot;
oder &quot;Fehlgeschlagen&quot;.

--report DIR  schreibt nach einer vollständigen Kalibrierung durch das Programm
              in DIR (wird bei Bedarf angelegt) je Auflösung calibration-600dpi.csv /
              -1200dpi.csv (eine Zeile je Pixel: Kamera, jedes Schwarz- und
              Verstärkungswort, übersteuerte Mittelwerte) und
              calibration-600dpi.svg / -1200dpi.svg (Schwarzwert und Verstärkung
              über die Zeile, Kamera für Kamera) sowie summary.txt: je Kamera die
              Pixel, deren Verstärkung bei 4095 endete oder deren Mittelwert
              übersteuerte. Nach &quot;Fehlgeschlagen&quot; wird kein Bericht geschrieben;
              eine Zeile sagt das und warum.

Exit-Status 0 nur für &quot;Abgeschlossen&quot;; 1 für &quot;Fehlgeschlagen&quot;, eine abgebrochene
Frage, einen abgelehnten Scanner oder einen Bericht, der nicht geschrieben werden
konnte; 2 für eine falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>Kameramittelwerte (Stufen)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>die Vorlage erneut scannen und messen, wie gleichmäßig die Kalibrierung ausfiel</translation>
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
        <translation type="vanished">Fragt &quot;Kalibriervorlage wie abgebildet einlegen&quot; als j/N-Frage (--yes beantwortet
sie); die Kalibriervorlage oder ein einfaches weißes Blatt von mindestens 170 mm
genügt. Scannt es dann bei 600 dpi über die ganze Sensorzeile, erst in Graustufen,
dann in Farbe, mit einem Fortschrittsbalken auf einem Terminal, und misst 100 mm
des Blatts nach seinen ersten 60 mm: je Kamera und Kanal den Mittelwert, die
Streuung der Kameramittelwerte, den Sprung an jeder der vier Kameranähte (16 Spalten
beiderseits) und die defekten Spalten (mehr als 12 Stufen vom Median ihrer 8
Nachbarn beiderseits entfernt). Endet mit &quot;Bestanden&quot; oder &quot;Nicht bestanden&quot; und
den Werten: bestanden, wenn die Streuung höchstens 4 Stufen, jeder Nahtsprung
höchstens 3 beträgt und keine Spalte defekt ist.

--report DIR  schreibt in DIR (wird bei Bedarf angelegt) calibration-check.csv
              (eine Zeile je Spalte: ihre Position, Kamera, Grau-, Rot-, Grün- und
              Blauwert, ob defekt) und calibration-check.svg (das Profil über die
              Zeile mit den Kameragrenzen und den markierten defekten Spalten).

Exit-Status 0 für &quot;Bestanden&quot;; 1 für &quot;Nicht bestanden&quot; und auch für eine
abgebrochene Frage, einen abgelehnten Scanner, einen fehlgeschlagenen Scan (dann
kein Urteil: kein JSON-Objekt, der Grund auf der Standardfehlerausgabe) oder einen
Bericht, der nicht geschrieben werden konnte; 2 für eine falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>die Block- und Bildprüfsummen von Dateien ausgeben</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Gibt für jede Datei ihre Block- und Bildprüfsumme aus, wie sie in einer Nutzlast
stehen (höchstwertiges Byte zuerst), und ob die Datei mit einer gültigen
Blockprüfsumme endet, wie es ein aus dem Scanner gelesener Einstellungsblock muss.
Braucht keinen Scanner.

Eine Datei, die nicht gelesen werden kann (ein Ordner, ein Gerät, eine Pipe, eine
größer als 10485760 Bytes), bekommt eine Zeile auf der Standardfehlerausgabe; die
anderen werden trotzdem ausgegeben, und der Exit-Status ist dann 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>nach %1 darf nichts folgen</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 braucht die Shell: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>geben Sie einen Befehl an</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 nimmt einen Befehl, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>kein Befehl %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>&apos;%1&apos; zeigt mehr dazu.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 muss %2 sein, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 muss eine ganze Zahl %2 sein, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 muss eine ganze Zahl von -2147483648 bis 2147483647 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>geben Sie eines an: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>kein Unterbefehl %1 (es gibt %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 darf nicht leer sein</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Unterbefehle:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Fragt zuerst nach dem Werkspasswort (wird beim Tippen nicht angezeigt);
--password-stdin liest es stattdessen aus der ersten Zeile der Standardeingabe.
Ein falsches Passwort ändert nichts und endet mit Exit-Status 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json gibt das Ergebnis stattdessen als ein JSON-Objekt auf der Standardausgabe
aus (seine Schlüssel stehen im Handbuch); Meldungen und Fragen gehen dann auf die
Standardfehlerausgabe. Ein Befehl, der scheitert, bevor er ein Ergebnis hat, gibt
kein Objekt aus und endet mit seinem üblichen Status.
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
        <translation type="vanished">Liest den Einstellungsblock des Scanners und prüft jeden Wert gegen seinen
zulässigen Bereich, wie die Diagnoseseite, und nennt jeden Wert außerhalb. Ist die
Einstellungsversion unbrauchbar oder ein Wert außerhalb des Bereichs, fragt er, ob
die Autokorrektur laufen soll (--yes antwortet Ja). Die Autokorrektur schreibt den
Block mit reparierten Werten neu: jeder Stitching-Wert %1, Energiesparen %2 Minuten,
Einzugsverzögerung %3 ms, und Motorgeschwindigkeit, Papierende und Papierposition
werden nur zurückgesetzt, wenn sie außerhalb liegen; danach die Kalibrierung und
&apos;stitch auto&apos; ausführen. Mit --autocorrect läuft die Autokorrektur sofort, ohne
die Prüfung.

Exit-Status 0, wenn jeder Wert bestand oder der nach der Autokorrektur
zurückgelesene Block der geschriebene ist; sonst 1 (auch wenn der Einstellungsblock
nicht vollständig gelesen werden konnte: dann wird nichts geschrieben).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>die gespeicherten Einstellungen des Scanners prüfen und Autokorrektur anbieten</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>Scanner-Firmware aus einer Cabinet-Datei oder vom Webserver des Herstellers installieren</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>Scanner-Firmware aus einem Firmware-Cabinet auf der Platte installieren</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>die Firmware zeigen, die der Webserver des Herstellers anbietet, und die des Scanners</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>neuere Firmware vom Webserver des Herstellers laden und installieren</translation>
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
        <translation>install: findet den Scanner wie &apos;info&apos;, stellt die Firmware-Warnung (Meldung 105)
als j/N-Frage (--yes beantwortet sie), prüft dann den Deskriptor des Cabinets und
beide Abbilder mit der Dateiprüfsumme und schreibt sie als Blöcke 1 und 2, mit
40 s Wartezeit nach dem ersten und 30 s nach dem zweiten (den Scanner währenddessen
nicht ausschalten oder abziehen). Es endet mit der Meldung, die das Programm zeigt:
&quot;Please power cycle scanner and restart software&quot;, wenn fertig, &quot;Error 13. Data
corrupt&quot; für ein fehlendes, beschädigtes oder unvollständiges Cabinet (dann wird
nichts gesendet), &quot;Error 02. Scanner Error. Firmware image update failed&quot; für ein
Abbild, das nicht zu seinem Deskriptor passt, oder eine Übertragung, die der Scanner
ablehnte. Ein Cabinet-Satz über mehrere Dateien wird nur aus seiner ersten Datei
gelesen.
Exit-Status: 0 installiert, 1 nicht installiert (abgelehnt, verweigert oder
fehlgeschlagen), 2 Aufruffehler.

check: fragt den Webserver des Herstellers (settings.xml, Abschnitt Web,
ServerBase), welche Scanner-Firmware er anbietet, und gibt diese Version und die des
Scanners aus. Exit-Status: 0 aktuell, 100 neuere Firmware wird angeboten, 1 wenn
eine der Versionen nicht zu haben ist (kein Server eingestellt, der Server nicht
erreichbar, der Scanner abgelehnt).

update: prüft wie &apos;check&apos;; wird neuere Firmware angeboten, fragt es &quot;new firmware
is available, autoinstall ?&quot; (--yes beantwortet sie), lädt das angebotene Cabinet
mit einem Fortschrittsbalken der empfangenen Bytes und installiert es wie das
Desktop-Programm (das Installationsprogramm stellt zuerst seine eigene Warnung).
Exit-Status: 0 aktuell oder installiert, sonst 1.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>den Scanner finden und sein Modell, seine Firmware und die Programmversion zeigen</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Sucht den Scanner über jeden Übertragungsweg (zuerst Ethernet, wenn die
Verbindungseinstellungen es wählen), lehnt ein Modell ab, das das Programm nicht
unterstützt, liest die Einstellungs- und Kalibrierblöcke des Scanners und gibt das
Scannermodell, die Scanner-Firmware, die Programmversion und die Energiesparzeit
aus. Fehlt der Scanner, wird er nicht unterstützt oder kann sein Kalibrierblock
nicht gelesen werden, gibt er die Ablehnung aus und endet mit Exit-Status 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>das Passwort des Werkseinstellungsblatts setzen</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Fragt zweimal nach einem neuen Werkspasswort (wird beim Tippen nicht angezeigt)
und speichert es für das Passwortfeld des Desktop-Programms: 1 bis 31 Zeichen,
keine Steuerzeichen. Nur ein gesalzener Hash wird gespeichert, in settings.xml
(Abschnitt Factory_Interface, PasswordHash); entfernen Sie diesen Wert, um zum
ausgelieferten Passwort zurückzukehren. Braucht keinen Scanner.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Serviceaufgaben an einem Orvik-Scanner vom Terminal aus.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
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
        <translation type="vanished">  --simulate[=PROFILE]  mit dem eingebauten virtuellen Scanner statt einem echten
                        sprechen; PROFILE ist der Profiltext von
                        ORVIK_VIRTUAL_SCANNER, zum Beispiel model=52,firmware=1.07
                        (leer: der Standardscanner)
  --yes, -y             jede Frage mit Ja beantworten (und die Vorlagenaufforderung
                        mit OK); ohne sie werden Fragen von der Standardeingabe
                        gelesen, und keine Eingabe zählt als Nein
  --verbose             auch die Gerätezeilen der USB-Komponente (Pfad,
                        Geschwindigkeit, Endpunkte) auf der Standardfehlerausgabe
                        zeigen; sie stehen immer in ihrem Protokoll
  --help, -h            diesen Text zeigen; &apos;orvik-cli help COMMAND&apos; zeigt den
                        eines Befehls
  --version             die Programmversion zeigen
  --completion bash     das Bash-Vervollständigungsskript der Befehle und Optionen
                        ausgeben
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Strg-C (SIGINT) oder SIGTERM hält eine Kalibrierung oder eine
Firmware-Installation an ihrem nächsten sicheren Punkt an, mit dem Ergebnis eines
fehlgeschlagenen Laufs; das Programm endet dann mit Status 130 oder 143. Ein
zweites beendet das Programm sofort. Bei einer Frage oder der Passwortabfrage
beendet es schon das erste sofort, als Nein, mit dem Terminal wie zuvor. Eine
Ausgabe, die nicht geschrieben werden kann (eine volle Platte, eine geschlossene
Pipe), macht den Exit-Status 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>eine Seite in eine PNG-, PNM- oder TIFF-Datei scannen</translation>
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
        <translation>Scannt die Seite im Scanner nach FILE, über denselben Scanweg wie das
SANE-Backend. FILE endet auf .png, .pnm (.ppm, .pgm, .pbm) oder .tif/.tiff, was das
Format wählt; sie wird erst geschrieben, wenn die Seite vollständig ist. Auf einem
Terminal zählt ein Fortschrittsbalken die empfangenen Zeilen gegen die höchste
Zahl, die der Bereich fassen kann (die Seite kann früher enden).
FILE wird vor dem Scan geprüft (ihr Ordner, was dort steht, die 4 GiB eines TIFF).
Eine ersetzte Datei behält Modus und Eigentümer. Ein Abbruch (Strg+C), während das
Bild geschrieben wird, endet, bevor FILE an ihren Platz kommt: die alte FILE
bleibt, keine temporäre Datei bleibt zurück.

--mode        color (Standard), gray oder lineart (1 Bit, schwarz unter halbem Grau)
--resolution  Punkte je Zoll (Standard 300), eine, die der Scanner bietet: 100 bis
              600 und 1200 nativ, 800, 1600 und 2400 aus 600 vergrößert
--area        X,Y,W,H in mm vom Ursprung des Scanners (Standard: die ganze Breite
              und 279,4 mm nach unten)
--output, -o  die Bilddatei (erforderlich)

Exit-Status 0 für eine vollständige Seite; 1 für keinen Scanner, kein Papier, einen
Stau, eine fehlgeschlagene Übertragung oder eine Datei, die nicht geschrieben werden
konnte; 2 für eine falsche Befehlszeile; 130 bei Abbruch durch Strg-C (SIGINT), 143
durch SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Papierposition</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Papierende</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Speichert N als Motorgeschwindigkeit und sendet den Einstellungsblock, wie
&quot;Motorgeschwindigkeit setzen&quot; der Seite &quot;Manuelles Stitching&quot;. Es gilt keine Grenze
(die Diagnose akzeptiert %1 bis %2). Gehört zur Werksoberfläche.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Speichert MS (%1 bis %2 Millisekunden) als Einzugsverzögerung und sendet den
Einstellungsblock, wie &quot;Verzögerung setzen&quot; der Seite &quot;Manuelles Stitching&quot;. Ein
Wert außerhalb des Bereichs wird abgelehnt, ohne dass etwas gesendet wird
(Exit-Status 1). Gehört zur Werksoberfläche.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Speichert N als Papierposition oder Papierende und sendet den Einstellungsblock,
wie &quot;Papierposition setzen&quot; und &quot;Papierende setzen&quot; der Seite &quot;Papierzufuhr&quot;. Es
gilt keine Grenze (die Diagnose akzeptiert eine Papierposition von %1 bis %2 und
ein Papierende von %3 bis %4). Gehört zur Werksoberfläche.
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
        <translation>Schreibt die Energiesparzeit, wie Übernehmen im Hauptfenster: der zulässige
Bereich ist %1 bis %2 Minuten; eine Zahl außerhalb wird gemeldet und so
geschrieben, wie Übernehmen sie schreibt (über %2 wird %2, unter %1 bleibt die
gespeicherte Zeit), und Energiesparen wird in jedem Fall eingeschaltet. Der ganze
Einstellungsblock wird gesendet, mit den anderen Werten, wie der Scanner sie hält.
Kam der Einstellungsblock nicht vollständig an (ein fehlgeschlagenes, kurzes oder
beschädigtes Lesen), wird nichts geschrieben und der Exit-Status ist 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>in Millisekunden von %1 bis %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>in Minuten von %1 bis %2 (eine größere Zahl setzt %2, eine kleinere behält die gespeicherte Zeit)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>die Motorgeschwindigkeit des Scanners setzen</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>die Einzugsverzögerung des Scanners in Millisekunden setzen</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>die Papierposition oder das Papierende setzen</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>die Rückspulgeschwindigkeit setzen (slow oder fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Setzt die Rückspulgeschwindigkeit im Kalibrierblock des Scanners (1 langsam,
3 schnell) und sendet den Block, wie die Seite &quot;Rückspulgeschwindigkeit&quot;; der Block
wird auch gesendet, wenn die Geschwindigkeit schon die gewählte war.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>die Energiesparzeit des Scanners in Minuten setzen (Übernehmen im Hauptfenster)</translation>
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
        <translation type="vanished">show   gibt beide Stitching-Sätze aus (600 und 1200 dpi, je fünf Rechts/Links- und
       fünf Vorne/Hinten-Werte), die Motorgeschwindigkeit und die
       Einzugsverzögerung.
set    speichert die fünf Werte jeder angegebenen Gruppe in den Satz der Auflösung
       (600 dpi, wenn --dpi fehlt) und sendet den Einstellungsblock, wie &quot;Stitching
       setzen&quot;. Ein Wert wird nur unter der Grenze seines Satzes übernommen:
       Rechts/Links %1 bei 600 dpi und %2 bei 1200 dpi, Vorne/Hinten %3 und %4;
       Werte an oder über ihr werden als nicht übernommen gemeldet und der
       Exit-Status ist 1, die anderen werden trotzdem gesendet.
auto   fragt nach der Kalibriervorlage (Eingabe; --yes beantwortet es) und startet
       die automatische Stitching-Routine des Scanners, wartet, solange der Scanner
       beschäftigt ist, höchstens die unter Scanner/RoutineTimeLimitSeconds in
       settings.xml eingestellte Zeit, und liest dann den Einstellungsblock mit den
       neuen Stitching-Werten zurück. Gibt &quot;Abgeschlossen&quot; aus (Status 0) oder
       &quot;Fehlgeschlagen&quot; (Status 1), wenn der Scanner nicht mehr antwortete, zu lange
       beschäftigt blieb oder der Block nicht zurückgelesen werden konnte.

show und set gehören zur Werksoberfläche.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>die Stitching-Werte zeigen oder setzen oder das automatische Stitching starten</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>beide Stitching-Sätze, die Motorgeschwindigkeit und die Einzugsverzögerung ausgeben</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>Stitching-Werte speichern und den Einstellungsblock senden</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>das automatische Stitching des Scanners starten</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>geben Sie --right-left oder --front-back an, je als fünf durch Kommas getrennte ganze Zahlen</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>den Scanner mit diesen USB-IDs verwenden (aus lsusb)</translation>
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
        <translation>Lässt die Programme den Scanner mit der USB-Hersteller-ID VID und der Produkt-ID
PID suchen (hexadezimal, wie lsusb sie zeigt: &apos;Bus 001 Device 005: ID VID:PID
...&apos;). Die IDs kommen in Ihre Einstellungsdatei ($XDG_CONFIG_HOME/orvik/usb.conf,
standardmäßig ~/.config/orvik/usb.conf); ihre anderen Zeilen und Kommentare bleiben,
wie sie sind. Die Umgebungsvariablen ORVIK_USB_VID und ORVIK_USB_PID gehen weiterhin
vor. Schreibt dann daneben die udev-Regel, mit der Sie den Scanner ohne root öffnen
können (70-orvik-scanner.rules), und gibt die Regel und die Befehle aus, die sie
installieren (die Regel, die das Paket installiert, nennt Platzhalter-IDs und ist
inaktiv).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>&apos;%1&apos; ist nicht VID:PID (zwei Hexadezimalzahlen von 1 bis ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>kein Werkspasswort angegeben; nichts geändert</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>falsches Werkspasswort; nichts geändert</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Neues Werkspasswort: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Noch einmal eingeben: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>kein Passwort angegeben; nichts geändert</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>die beiden Eingaben unterscheiden sich; nichts geändert</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>der Einstellungsordner kann nicht verwendet werden; nichts geändert</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Werkspasswort geändert.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>das Passwort ist leer; nichts geändert</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>das Passwortfeld nimmt höchstens 31 Zeichen; nichts geändert</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>das Passwort enthält Steuerzeichen; nichts geändert</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>das Passwort konnte nicht gehasht werden; nichts geändert</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>das Passwort ist länger als %1 Bytes; nichts geändert</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>Streuung der Kameramittelwerte</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>Nahtsprünge</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>defekte Spalten</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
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
        <translation>dump: findet den Scanner wie &apos;info&apos;, liest seinen Einstellungsblock (Block 7) und
seinen Kalibrierblock (Block 23) und gibt ihre benannten Felder aus: Energiesparen,
die vier Stitching-Sätze, Motorgeschwindigkeit, Papierende und Papierposition,
Einzugsverzögerung, Einstellungsversion, die Kalibrierzustandswörter und die
Rückspulgeschwindigkeit, jeder Block mit dem Urteil seiner Prüfsumme. Ein Block mit
falscher Prüfsumme ist beschädigt: seine Felder werden wie gelesen angezeigt,
markiert (--json: &quot;damaged&quot;: true), und er wird außerdem gemeldet, wie das Programm
es immer tut (eine Meldung und eine Zeile im Aktivitätsprotokoll). Exit-Status 1,
wenn ein Block beschädigt ist oder nicht gelesen werden konnte. Schreibt nichts in
den Scanner.

read: liest LENGTH Bytes (1 bis 10485760) des Blocks ID so, wie der Scanner ihn
hält (Befehle 112 und 150), und schreibt die rohen Bytes nach FILE (-o oder
--output) oder auf die Standardausgabe, wenn diese kein Terminal ist; Meldungen
gehen dann auf die Standardfehlerausgabe. Ein Block, der kürzer als LENGTH ist,
kommt ganz zurück, mit einem Hinweis auf seine Größe. Ein ganzer Block, der auf
eine Prüfsumme endet (3, 4, 7, 10 bis 13, 23) und sie nicht besteht, wird wie
gelesen geschrieben, mit einer Warnung, und der Exit-Status ist 1. Block-IDs: 3
und 4 die 600-dpi-Korrekturtabellen, 7 Einstellungen, 10 und 11 die
Tonwerttabellen, 12 und 13 die 1200-dpi-Korrekturtabellen, 23 Kalibrierung. ID 1
wird abgelehnt: beim Lesebefehl wählt sie Bilddaten. Schreibt nichts in den
Scanner.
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
        <translation>Führt den Ablauf der Schaltfläche Kalibrieren aus. Fragt zuerst &quot;Kalibriervorlage
wie abgebildet einlegen&quot; als j/N-Frage (--yes beantwortet sie). Scanner mit
Firmware vor 1.07 kalibriert das Programm: Schwarz- und Weißaufnahmen bei 600 und
1200 dpi, Korrekturtabellen berechnet und übertragen, etwa vier Minuten feste
Wartezeiten und die Übertragungen; neuere Firmware kalibriert sich selbst, während
das Programm wartet. Auf einem Terminal zeigt ein Fortschrittsbalken den laufenden
Schritt, sonst ist jeder Schritt eine einfache Zeile. Endet mit &quot;Abgeschlossen&quot;
oder &quot;Fehlgeschlagen&quot;. Jeder geschriebene Block wird zurückgelesen und verglichen;
ein Scanner, der die Korrekturtabellen nicht zurückgibt, kann sie nicht zeigen:
sie gelten als gesendet, und eine Zeile (sowie das Aktivitätsprotokoll, die
summary.txt des Berichts und tables_not_compared von --json) nennt die nicht
verglichenen.

--report DIR  schreibt nach einer vollständigen Kalibrierung durch das Programm
              in DIR (wird bei Bedarf angelegt) je Auflösung calibration-600dpi.csv /
              -1200dpi.csv (eine Zeile je Pixel: Kamera, jedes Schwarz- und
              Verstärkungswort, übersteuerte Mittelwerte) und
              calibration-600dpi.svg / -1200dpi.svg (Schwarzwert und Verstärkung
              über die Zeile, Kamera für Kamera) sowie summary.txt: je Kamera die
              Pixel, deren Verstärkung bei 4095 endete oder deren Mittelwert
              übersteuerte. Nach &quot;Fehlgeschlagen&quot; wird kein Bericht geschrieben;
              eine Zeile sagt das und warum.

Exit-Status 0 nur für &quot;Abgeschlossen&quot;; 1 für &quot;Fehlgeschlagen&quot;, eine abgebrochene
Frage, einen abgelehnten Scanner oder einen Bericht, der nicht geschrieben werden
konnte; 2 für eine falsche Befehlszeile.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>Abtastwerte bei 255 (%)</translation>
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
        <translation>Fragt &quot;Kalibriervorlage wie abgebildet einlegen&quot; als j/N-Frage (--yes beantwortet
sie); die Kalibriervorlage oder ein einfaches weißes Blatt von mindestens 170 mm
genügt. Scannt es dann bei 600 dpi über die ganze Sensorzeile, erst in Graustufen,
dann in Farbe, mit einem Fortschrittsbalken auf einem Terminal, und misst 100 mm
des Blatts nach seinen ersten 60 mm: je Kamera und Kanal den Mittelwert, die
Streuung der Kameramittelwerte, den Sprung an jeder der vier Kameranähte (16 Spalten
beiderseits), die defekten Spalten (mehr als 12 Stufen vom Median ihrer 8 Nachbarn
beiderseits entfernt) und den Anteil der Abtastwerte der Kamera bei 255, dem
höchsten Code: eine dort abgeschnittene Kamera ist zu hell (99 % ihrer Abtastwerte
bei 255 in einem Kanal, 75 % in Graustufen, oder 90 %, während die anderen Kameras
den doppelten Anteil unter 255 haben). Endet mit &quot;Bestanden&quot; oder &quot;Nicht bestanden&quot;
und den Werten: bestanden, wenn die Streuung höchstens 4 Stufen, jeder Nahtsprung
höchstens 3 beträgt, keine Spalte defekt und keine Kamera zu hell ist. Ein Blatt,
das nicht die Kalibriervorlage ist (mehr als 5 % seiner Spalten dunkler als 128
oder sich entlang des Blatts ändernd), ergibt kein Urteil: &quot;Keine Prüfung: Das
Blatt ist nicht die Kalibriervorlage&quot;.

--report DIR  schreibt in DIR (wird bei Bedarf angelegt) calibration-check.csv
              (eine Zeile je Spalte: ihre Position, Kamera, Grau-, Rot-, Grün- und
              Blauwert, ob defekt) und calibration-check.svg (das Profil über die
              Zeile mit den Kameragrenzen und den markierten defekten Spalten).

Exit-Status 0 für &quot;Bestanden&quot;; 1 für &quot;Nicht bestanden&quot; und auch für eine
abgebrochene Frage, einen abgelehnten Scanner, einen fehlgeschlagenen Scan oder ein
Blatt, das nicht die Vorlage ist (dann kein Urteil: kein JSON-Objekt, der Grund auf
der Standardfehlerausgabe), oder einen Bericht, der nicht geschrieben werden
konnte; 2 für eine falsche Befehlszeile.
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
        <translation>Liest den Einstellungsblock des Scanners und prüft jeden Wert gegen seinen
zulässigen Bereich, wie die Diagnoseseite, und nennt jeden Wert außerhalb. Ist die
Einstellungsversion unbrauchbar, ein Wert außerhalb des Bereichs oder der Block
beschädigt (er kam ganz an, aber seine Prüfsumme ist falsch), fragt er, ob die
Autokorrektur laufen soll (--yes antwortet Ja). Die Autokorrektur schreibt den
Block mit reparierten Werten neu: jeder Stitching-Wert %1, Energiesparen %2 Minuten,
Einzugsverzögerung %3 ms, und Motorgeschwindigkeit, Papierende und Papierposition
werden nur zurückgesetzt, wenn sie außerhalb liegen; danach die Kalibrierung und
&apos;stitch auto&apos; ausführen. Mit --autocorrect läuft die Autokorrektur sofort, ohne
die Prüfung.

Exit-Status 0, wenn jeder Wert bestand oder der nach der Autokorrektur
zurückgelesene Block der geschriebene ist; sonst 1 (auch wenn der Einstellungsblock
nicht vollständig gelesen werden konnte: dann wird nichts geschrieben).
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
        <translation>Sucht den Scanner über jeden Übertragungsweg (zuerst Ethernet, wenn die
Verbindungseinstellungen es wählen), lehnt ein Modell ab, das das Programm nicht
unterstützt, liest die Einstellungs- und Kalibrierblöcke des Scanners und gibt das
Scannermodell, die Scanner-Firmware, die Programmversion und die Energiesparzeit
aus, und markiert einen Block, der ganz ankam, aber seine Prüfsumme nicht besteht,
als beschädigt (seine Werte werden wie gelesen angezeigt; --json: &quot;damaged&quot;: true).
Fehlt der Scanner, wird er nicht unterstützt oder kann sein Kalibrierblock nicht
gelesen werden, gibt er die Ablehnung aus und endet mit Exit-Status 1.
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
        <translation>  --simulate[=PROFILE]  mit dem eingebauten virtuellen Scanner statt einem echten
                        sprechen; PROFILE ist der Profiltext von
                        ORVIK_VIRTUAL_SCANNER, zum Beispiel model=52,firmware=1.07
                        (leer: der Standardscanner)
  --yes, -y             jede Frage mit Ja beantworten (und die Vorlagenaufforderung
                        mit OK); ohne sie werden Fragen von der Standardeingabe
                        gelesen, und keine Eingabe zählt als Nein
  --record FILE         jeden Escape, den die USB-Komponente in diesem Lauf
                        überträgt, in FILE schreiben, je eine JSON-Zeile, damit ein
                        Entwickler ihn lesen oder wiedergeben kann (Scandaten nur
                        mit Länge und Prüfsumme)
  --record-scan-data    mit --record: auch die Bytes der gescannten Bilder in FILE
                        behalten; eine gescannte Seite kann vertraulich sein, also
                        eine solche Aufzeichnung nur dorthin senden, wohin auch die
                        Seite selbst darf
  --verbose             auch die Gerätezeilen der USB-Komponente (Pfad,
                        Geschwindigkeit, Endpunkte) auf der Standardfehlerausgabe
                        zeigen; sie stehen immer in ihrem Protokoll
  --help, -h            diesen Text zeigen; &apos;orvik-cli help COMMAND&apos; zeigt den
                        eines Befehls
  --version             die Programmversion zeigen
  --completion bash     das Bash-Vervollständigungsskript der Befehle und Optionen
                        ausgeben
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
        <translation>Strg-C (SIGINT), SIGTERM, SIGHUP (eine abgebrochene Sitzung) oder SIGQUIT hält eine
Kalibrierung oder eine Firmware-Installation an ihrem nächsten sicheren Punkt an,
mit dem Ergebnis eines fehlgeschlagenen Laufs; das Programm endet dann mit Status
128 + der Nummer des Signals (130, 143, 129, 131). Ein zweites (außer SIGHUP)
beendet das Programm sofort. Bei einer Frage oder der Passwortabfrage beendet es
schon das erste sofort, als Nein, mit dem Terminal wie zuvor. Eine Ausgabe, die
nicht geschrieben werden kann (eine volle Platte, eine geschlossene Pipe), macht
den Exit-Status 1.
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
        <translation>show   gibt beide Stitching-Sätze aus (600 und 1200 dpi, je fünf Rechts/Links- und
       fünf Vorne/Hinten-Werte), die Motorgeschwindigkeit und die
       Einzugsverzögerung; ein beschädigter Einstellungsblock (seine Prüfsumme
       falsch) wird wie gelesen angezeigt, markiert, mit Exit-Status 1.
set    speichert die fünf Werte jeder angegebenen Gruppe in den Satz der Auflösung
       (600 dpi, wenn --dpi fehlt) und sendet den Einstellungsblock, wie &quot;Stitching
       setzen&quot;. Ein Wert wird nur unter der Grenze seines Satzes übernommen:
       Rechts/Links %1 bei 600 dpi und %2 bei 1200 dpi, Vorne/Hinten %3 und %4;
       Werte an oder über ihr werden als nicht übernommen gemeldet und der
       Exit-Status ist 1, die anderen werden trotzdem gesendet.
auto   fragt nach der Kalibriervorlage (Eingabe; --yes beantwortet es) und startet
       die automatische Stitching-Routine des Scanners, wartet, solange der Scanner
       beschäftigt ist, höchstens die unter Scanner/RoutineTimeLimitSeconds in
       settings.xml eingestellte Zeit, und liest dann den Einstellungsblock mit den
       neuen Stitching-Werten zurück. Gibt &quot;Abgeschlossen&quot; aus (Status 0) oder
       &quot;Fehlgeschlagen&quot; (Status 1), wenn der Scanner nicht mehr antwortete, zu lange
       beschäftigt blieb oder der Block nicht zurückgelesen werden konnte.

show und set gehören zur Werksoberfläche.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>Prüfsumme gültig</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>Prüfsumme FALSCH (beschädigt: Werte wie gelesen angezeigt)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Einstellungsblock (Block %1, %2 Bytes):</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Kalibrierblock (Block %1, %2 Bytes):</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Statuswörter 0 bis 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Statuswörter 8 und 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>der Scanner lieferte keinen Block %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>Block %1: der Scanner lieferte %2 von %3 Bytes</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>Block %1: die Prüfsumme ist falsch: die Bytes werden wie gelesen geschrieben, sind aber kein gültiger Block</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Block %1: %2 Bytes nach %3 geschrieben</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>schreibt keine Rohbytes auf ein Terminal; %1 angeben oder die Ausgabe umleiten</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Kein Kalibrierbericht geschrieben: die Kalibrierung ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Kein Kalibrierbericht: der Scanner hat sich selbst kalibriert</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Kein Kalibrierbericht: es wurde keine Tabelle gemessen</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Kalibrierbericht in %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>bei der Frage nach der Kalibriervorlage abgebrochen</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Prüfbericht in %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 ist größer als %2 Bytes, der größte Block oder das größte Bild</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 Bytes</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>Blockprüfsumme</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>Bildprüfsumme</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>endet mit gültiger Blockprüfsumme: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 gehört zu %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>durch %1 beendet</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>durch ein Signal beendet</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>Der zurückgelesene Block weicht vom geschriebenen ab.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>Der Einstellungsblock ist beschädigt: seine Prüfsumme ist falsch. Die Autokorrektur repariert ihn.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Diese Version der Einstellungen kann das Dienstprogramm nicht prüfen.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Außerhalb des Bereichs: %1 = %2 (zulässig %3 bis %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 von %2 Bytes</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nichts geändert.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Veröffentlichte Firmware</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>unbekannt: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Scanner-Firmware</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>unbekannt: die Geräteinformationen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>Die Firmware des Scanners ist aktuell.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Neuere Firmware ist veröffentlicht.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Für den Download konnte keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>das Bild hat in der Breite kein Pixel</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>der Bereich kann %1 Bytes Bild ergeben, mehr als eine TIFF-Datei fasst (%2); einen kürzeren Bereich oder PNG oder PNM wählen</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>der Bereich kann mehr Zeilen ergeben, als eine PNG-Datei fasst</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>der Scanner lieferte keine Zeile</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2; nichts geändert</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 würde den Mitschnitt überschreiben, der abgespielt wird</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>ein Archiv aus Versionen, Blöcken, Protokollen und Mitschnitten für einen Entwickler erstellen</translation>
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
        <translation>Findet den Scanner wie &apos;info&apos;, liest seine Blöcke 7 und 23 und schreibt ein Archiv
(tar.gz) mit: den Versionen und der Identität des Dienstprogramms und des Scanners,
beiden Blöcken roh und entschlüsselt, der Prüfung der Einstellungen (der
Bereichsprüfung ohne Autokorrektur), dem Aktivitätsprotokoll, dem Trace-Protokoll
der USB-Komponente, den USB-Anschlusseinstellungen und den Verbindungseinstellungen,
den letzten drei mit --record gemachten Escape-Mitschnitten und einer README, die
jede Datei benennt. Es schreibt nichts in den Scanner, und der Bericht entsteht
auch, wenn kein Scanner antwortet. Das Archiv enthält kein Passwort; ein mit
--record-scan-data gemachter Mitschnitt enthält die gescannten Bilder.

--output, -o  das Archiv (Vorgabe: orvik-report-YYYYMMDD-HHMMSS.tar.gz hier, UTC)
--json        auflisten, was hineinkam, als JSON auf der Standardausgabe
Exit-Status: 0 geschrieben, 1 das Archiv konnte nicht geschrieben werden, 2 Aufruf.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Bericht nach %1 geschrieben (%2 Dateien)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 muss zwischen 1 und 100000 dpi liegen, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 erwartet X,Y,W,H in mm, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>der Name muss auf %1, %2 oder %3 enden</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>kein Papier im Scanner</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>Papierstau (der Scan wurde abgebrochen)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>Scanbereich oder Auflösung sind für diesen Scanner nicht gültig</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>der Scanner lieferte die Daten nicht (Übertragung fehlgeschlagen)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 enthält bei %3 dpi kein ganzes Pixel in der Breite (ein Pixel misst %4 mm)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 enthält bei %3 dpi kein ganzes Pixel in der Länge (ein Pixel misst %4 mm)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>das Bild kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 Pixel bei %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Nicht übernommen: %1 %2 = %3 (Werte müssen unter %4 liegen)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>die Firmware-Installation wird zu Ende geführt; danach wird beendet</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>kein Ordner für die Einstellungsdatei (ist HOME gesetzt?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>%1 kann nicht gelesen werden: %2; nichts geändert</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>%1 kann nicht geschrieben werden: %2; nichts geändert</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>Die udev-Regel für diese IDs wurde nach %1 geschrieben:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Um den Scanner ohne root zu öffnen, die Regel installieren:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>dann den Scanner abziehen und wieder anstecken.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Korrekturtabellen gesendet, aber nicht verglichen: der Scanner gibt Block %1 nicht zurück</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Korrekturtabellen gesendet, aber nicht verglichen: der Scanner gibt die Blöcke %1 nicht zurück</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Scanmodus</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Wählt den Scanmodus (z. B. Strichzeichnung, Graustufen oder Farbe).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Scanauflösung</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Legt die Auflösung des gescannten Bildes fest. 800, 1600 und 2400 dpi werden aus einem 600-dpi-Scan vergrößert, nicht mit dieser Auflösung gescannt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Fordert einen Scan in Vorschauqualität an.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Oben links x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>X-Position der oberen linken Ecke des Scanbereichs.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Oben links y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Y-Position der oberen linken Ecke des Scanbereichs. Der untere Rand (br-y, scanimage -y) liefert genau die Zeilen des Bereichs, weiß unterhalb eines Blatts, das früher endet; mit eingeschalteter Längenerkennung endet der Scan stattdessen am Ende des Blatts.</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Unten rechts x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>X-Position der unteren rechten Ecke des Scanbereichs.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Unten rechts y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Y-Position der unteren rechten Ecke des Scanbereichs: Der Scan liefert genau die Zeilen des Bereichs, weiß unterhalb eines Blatts, das früher endet. Bei eingeschalteter Längenerkennung nicht verwendet.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Längenerkennung</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Scannt vom oberen Rand des Bereichs bis zum Ende des Blatts, wie lang es auch ist (bis 10 m); die Zeilenzahl ist dann erst am Ende bekannt (png, jpeg und pdf von scanimage brauchen sie vorher: pnm oder tiff verwenden).</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Bereich zentrieren</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Legt die Breite des Scanbereichs (br-x minus tl-x) auf die Mittellinie des Papierwegs, wo ein zentriertes Blatt liegt; tl-x legt dann nur die Breite fest.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Kalibriert den Scanner mit eingelegter Kalibriervorlage, wie es die Schaltfläche Kalibrieren des Dienstprogramms tut. Dauert einige Minuten (etwa 5; bis zu 10, wenn sich der Scanner selbst kalibriert), während derer das Scanprogramm wartet; jeder Schritt steht im Protokoll des Backends (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Ob der Scanner eine vollständige Kalibrierung enthält (sein Kalibrierdatensatz, wie ihn die letzte Kalibrierung hinterlassen hat).</translation>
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
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Fehlgeschlagen - der Schreibvorgang konnte nicht geprüft werden: der Scanner hat den Block nicht zurückgesendet</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Fehlgeschlagen - der Kalibrierungszustand des Scanners ist unbekannt: bitte die Kalibrierung erneut ausführen</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>Der Scanner enthält eine Mischung aus alten und neuen Firmware-Abbildern - dieselbe Installation erneut ausführen, bevor der Scanner ausgeschaltet wird</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>der Scanner wird von einem anderen Programm verwendet</translation>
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
