<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Die Firmware konnte nicht heruntergeladen werden: </translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation>die empfangenen Daten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Error: disk full</source>
        <translation>Datenträger voll</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Kein Scanner - Scanner einschalten und neu starten oder die Verbindungseinstellungen ändern und neu starten </translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Firmware-Installation</translation>
    </message>
</context>
</TS>
