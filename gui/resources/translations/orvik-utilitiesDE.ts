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
        <translation>Kalibrierbericht anzeigen (Schwarzwert und Verstärkung über die ganze Zeile)?</translation>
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
        <translation type="vanished">die empfangenen Daten konnten nicht gespeichert werden</translation>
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
        <source>Sets the resolution of the scanned image.</source>
        <translation>Legt die Auflösung des gescannten Bildes fest.</translation>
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
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Y-Position der oberen linken Ecke des Scanbereichs. Der Bereich liefert genau seine Zeilen, weiß unterhalb eines Blatts, das früher endet; ein unterer Rand auf dem größten Wert (scanimage: -y 10000) scannt stattdessen bis zum Ende des Blatts, dessen Länge dann erst bekannt ist, wenn es endet (png, jpeg und pdf von scanimage brauchen sie vorher: pnm oder tiff verwenden).</translation>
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
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Y-Position der unteren rechten Ecke des Scanbereichs. Der größte Wert (10000 mm) scannt bis zum Ende des Blatts, dessen Länge dann erst bekannt ist, wenn es endet; jeder kleinere Wert liefert genau die Zeilen des Bereichs, weiß unterhalb eines Blatts, das früher endet.</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Kalibriert den Scanner mit eingelegter Kalibriervorlage, wie es die Schaltfläche Kalibrieren des Dienstprogramms tut; dauert einige Minuten.</translation>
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
