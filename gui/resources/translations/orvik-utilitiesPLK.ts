<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>Informacje o narzędziach Orvik</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Narzędzia Orvik</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Narzędzie serwisowe do skanerów Orvik</translation>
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
        <translation>Włóż wzorzec</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Włóż wzorzec kalibracyjny zgodnie z rysunkiem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Kontrola kalibracji przy 600 dpi</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Poziom szarości</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Poziomy kolorów</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Wadliwe kolumny: %1 (najwyżej %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Rozrzut średnich kamer: %1 poziomów (najwyżej %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Największy skok na łączeniu: %1 poziomów (najwyżej %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Kontrola kalibracji</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Zaliczona</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niezaliczona</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Folder na raport z kontroli</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Nie można zapisać raportu: %1</translation>
    </message>
    <message>
        <source>Calibration report...</source>
        <translation>Raport kalibracji...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Raport zapisano w %1.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>kamera %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Zbyt jasne kamery (obcięte przy 255): brak</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Zbyt jasne kamery (obcięte przy 255): %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Raport kalibracji</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Zapisz...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Folder raportu kalibracji</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Nie można zapisać raportu: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>kanał %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>kamera %1: pikseli: %2, ze wzmocnieniem 4095: %3, przesterowanych: %4</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>kamera %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Poziom czerni</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Wzmocnienie (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Raport zapisano w %1.</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Automatyczne łączenie</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Uruchom diagnostykę</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Interfejs fabryczny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Prawo/Lewo</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Przód/Tył</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Ustaw łączenie</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Cofnij łączenie</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Prędkość silnika</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Ustaw prędkość silnika</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Opóźnienie podawania</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Ustaw opóźnienie</translation>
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
        <translation>Ustaw pozycję papieru</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Ustaw koniec papieru</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Pozycja oczekiwania papieru</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Koniec papieru</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Narzędzia Orvik</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Model skanera</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Firmware skanera</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Oszczędzanie energii</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Czas do uśpienia (min)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Pomoc &amp;online</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Wprowadź liczbę całkowitą z zakresu od %1 do %2.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Zeskanuj ponownie wzorzec i zmierz, jak równomierna wyszła kalibracja</translation>
    </message>
    <message>
        <source>Utilities version</source>
        <translation>Wersja narzędzi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>&amp;Nagraj ruch USB do pliku...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>Nagraj ruch USB z &amp;danymi skanu do pliku...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>&amp;Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Utwórz &amp;raport serwisowy...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>nagrywanie ruchu USB do %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>Nagraj ruch USB z danymi skanu: zeskanowana strona może być poufna; wysyłaj to nagranie tylko tam, dokąd może trafić ta strona</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>Nagraj ruch USB do pliku (dane skanu tylko jako długość i suma kontrolna)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Nie można zapisać nagrania do %1: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Nagrać można tylko skaner podłączony przez USB: ten jest połączony przez sieć.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Utwórz raport serwisowy</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Nie można zapisać raportu serwisowego do %1: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>Raport serwisowy zapisano do %1 (plików: %2).</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Aktualizuj firmware skanera z pliku</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prześlij</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>Plik firmware</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Wybierz plik firmware</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Prędkość cofania</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Interfejs użytkownika</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>brak skanera</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">Zapisywanie czasu oszczędzania energii</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Błąd 101 - Błąd komunikacji ze skanerem</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Błąd 102 - Błąd komunikacji ze skanerem</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Przesyłanie firmware</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Przesyłanie firmware</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Nie wyłączaj zasilania</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Nie otwieraj skanera</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>Dostępny jest nowy firmware, zainstalować automatycznie?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation type="vanished">Pokazać raport kalibracji (poziom czerni i wzmocnienie wzdłuż całej linii)?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Przygotowywanie skanera</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Kolor, wzorzec czerni, 600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Kolor, wzorzec bieli, 600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Skala szarości, wzorzec czerni, 600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Skala szarości, wzorzec bieli, 600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Kolor, wzorzec czerni, 1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Kolor, wzorzec bieli, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Skala szarości, wzorzec czerni, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Skala szarości, wzorzec bieli, 1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Przesyłanie tabel korekcji</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Autokalibracja skanera</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Zapisywanie stanu kalibracji</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Automatyczne łączenie</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation>nie można zapisać odebranych danych</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Pobieranie firmware</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Nie można pobrać firmware: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Zapisywanie bloku ustawień</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Zapisywanie bloku kalibracji</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>oprogramowanie sprzętowe jest pobierane tylko przez https; settings.xml, sekcja Web, ServerBase to </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Brak kontroli: arkusz jest za krótki (potrzeba co najmniej 170 mm)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Brak kontroli: w skanerze nie ma arkusza</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Brak kontroli: skaner przerwał skanowanie</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Brak kontroli: zatrzymano</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Brak kontroli: skaner nie dostarczył danych skanu</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Kontrola kalibracji: skanowanie w skali szarości</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Kontrola kalibracji: skanowanie w kolorze</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Sprawdzić teraz kalibrację (ponownie zeskanować wzorzec i go zmierzyć)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Odpowiedź jest dłuższa niż 4096 znaków i nie zostanie przyjęta.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>nie udało się odczytać wersji firmware skanera</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>nie udało się odczytać bloku kalibracji</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>żądanie do skanera nie powiodło się</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>skan wzorca kalibracyjnego wrócił niekompletny</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>skan wzorca kalibracyjnego był nieprawdopodobny (biel nie wyraźnie powyżej czerni w jednej z kamer)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>blok zapisany do skanera nie został odczytany tak, jak go wysłano</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>skaner nie uruchomił samokalibracji</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>skaner przestał odpowiadać</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>skaner był wciąż zajęty po upływie limitu czasu</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>kalibracja została zatrzymana</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>blok kalibracji zapisano, ale nie udało się sprawdzić zapisu</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>nie udało się zapisać bloku kalibracji: stan kalibracji skanera jest nieznany</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>skaner nie uruchomił automatycznego łączenia</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>Oczekiwanie na skaner</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Brak kontroli: arkusz nie jest wzorcem kalibracyjnym</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>Blok ustawień odczytany ze skanera jest uszkodzony (jego suma kontrolna jest błędna): najpierw uruchom diagnostykę z automatyczną korektą</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Niepowodzenie - blok odczytany ponownie ze skanera nie jest blokiem wysłanym</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Blok ustawień uszkodzony (błędna suma kontrolna): wartości pokazane tak, jak je odczytano - uruchom diagnostykę z automatyczną korektą</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Blok kalibracji uszkodzony (błędna suma kontrolna): skalibruj skaner, aby go naprawić</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>nie można uruchomić klienta HTTP</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>plik CA %1: nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>plik CA %1: dłuższy niż %2 bajtów</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>plik CA %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>zatrzymano na żądanie</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>serwer zapowiedział %1 bajtów, więcej niż dopuszczalne %2</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>odpowiedź serwera nie jest plikiem cabinet</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>serwer odpowiedział statusem %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>plik cabinet ma %1 bajtów, więcej niż dopuszczalne %2</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>po końcu pliku cabinet o długości %1 bajtów następują dalsze dane</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>plik cabinet kończy się po %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>nie ustawiono serwera WWW</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>opublikowany tekst wersji nie jest wersją</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>plik cabinet jest dłuższy niż dopuszczalne %1 bajtów</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>Hasło fabryczne zapisane w pliku ustawień %1 jest uszkodzone; ustaw nowe.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wprowadź liczbę całkowitą z zakresu od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>pokazać bloki ustawień i kalibracji skanera lub odczytać dowolny blok w surowej postaci</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>nazwane pola bloków 7 i 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>surowe bajty dowolnego bloku</translation>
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
        <translation type="vanished">dump: znajduje skaner jak &apos;info&apos;, odczytuje jego blok ustawień (blok 7) i blok
kalibracji (blok 23) i wypisuje ich nazwane pola: oszczędzanie energii, cztery
zestawy zszycia, prędkość silnika, koniec i pozycję papieru, opóźnienie podawania,
wersję ustawień, słowa stanu kalibracji i prędkość przewijania, każdy blok z
werdyktem sumy kontrolnej. Blok z błędną sumą kontrolną jest też zgłaszany tak, jak
program robi to zawsze (komunikat i wiersz w dzienniku aktywności). Niczego nie
zapisuje w skanerze.

read: odczytuje LENGTH bajtów (1 do 10485760) bloku ID tak, jak przechowuje go
skaner (polecenia 112 i 150), i zapisuje surowe bajty do FILE (-o lub --output)
albo na standardowe wyjście, gdy nie jest ono terminalem; komunikaty idą wtedy na
standardowe wyjście błędów. Blok krótszy niż LENGTH wraca w całości, z uwagą o
jego rozmiarze. Identyfikatory bloków: 3 i 4 tablice korekcji 600 dpi, 7
ustawienia, 10 i 11 tablice tonalne, 12 i 13 tablice korekcji 1200 dpi, 23
kalibracja. Identyfikator 1 jest odrzucany: dla polecenia odczytu wybiera dane
obrazu. Niczego nie zapisuje w skanerze.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>identyfikator bloku musi być liczbą od 0 do 2147483647</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>długość musi być liczbą bajtów od 1 do %1</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>bloku 1 nie można odczytać: dla polecenia odczytu (150) identyfikator 1 wybiera dane obrazu skanu, a nie zapisany blok</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>skalibrować skaner (przycisk Kalibruj), opcjonalnie z raportem</translation>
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
        <translation type="vanished">Wykonuje sekwencję przycisku Kalibruj. Najpierw pyta &quot;Insert Calibration target as
shown&quot; jako pytanie tak/nie (--yes na nie odpowiada). Skanery z oprogramowaniem
sprzętowym starszym niż 1.07 kalibruje program: zdjęcia czerni i bieli przy 600 i
1200 dpi, obliczone i przesłane tablice korekcji, około czterech minut stałych
oczekiwań plus transfery; nowsze oprogramowanie kalibruje się samo, a program
czeka. Na terminalu pasek postępu pokazuje bieżący krok; w przeciwnym razie każdy
krok to jeden zwykły wiersz. Kończy się &quot;Zakończono&quot; lub &quot;Niepowodzenie&quot;.

--report DIR  po pełnej kalibracji przez program zapisuje w DIR (tworzonym, gdy go
              brak) dla każdej rozdzielczości calibration-600dpi.csv / -1200dpi.csv
              (wiersz na piksel: kamera, każde słowo czerni i wzmocnienia,
              przesterowane średnie) oraz calibration-600dpi.svg / -1200dpi.svg
              (poziom czerni i wzmocnienie wzdłuż linii, kamera po kamerze) i
              summary.txt: dla każdej kamery piksele, których wzmocnienie skończyło
              na 4095 lub których średnia się przesterowała. Po &quot;Niepowodzenie&quot;
              raport nie jest zapisywany; wiersz mówi o tym i dlaczego.

Kod wyjścia 0 tylko dla &quot;Zakończono&quot;; 1 dla &quot;Niepowodzenie&quot;, anulowanego pytania,
odrzuconego skanera lub raportu, którego nie dało się zapisać; 2 dla błędnego
wiersza polecenia.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>średnie kamer (poziomy)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>kamera %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>zeskanować wzorzec ponownie i zmierzyć, jak równomiernie wypadła kalibracja</translation>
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
        <translation type="vanished">Pyta &quot;Insert Calibration target as shown&quot; jako pytanie tak/nie (--yes na nie
odpowiada); wystarczy wzorzec kalibracyjny lub zwykły biały arkusz o długości co
najmniej 170 mm. Następnie skanuje go przy 600 dpi na całej linii czujnika, najpierw
w szarości, potem w kolorze, z paskiem postępu na terminalu, i mierzy 100 mm arkusza
po pierwszych 60 mm: dla każdej kamery i kanału średni poziom, rozrzut średnich
kamer, skok na każdym z czterech złączy kamer (16 kolumn z każdej strony) i wadliwe
kolumny (ponad 12 poziomów od mediany ich 8 sąsiadów z każdej strony). Kończy się
&quot;Zaliczono&quot; lub &quot;Nie zaliczono&quot; i wartościami: zaliczono, gdy rozrzut wynosi
najwyżej 4 poziomy, każdy skok na złączu najwyżej 3 i żadna kolumna nie jest
wadliwa.

--report DIR  zapisuje w DIR (tworzonym, gdy go brak) calibration-check.csv
              (wiersz na kolumnę: jej pozycja, kamera, poziom szarości, czerwieni,
              zieleni i błękitu, czy wadliwa) oraz calibration-check.svg (profil
              wzdłuż linii z granicami kamer i zaznaczonymi wadliwymi kolumnami).

Kod wyjścia 0 dla &quot;Zaliczono&quot;; 1 dla &quot;Nie zaliczono&quot;, a także dla anulowanego
pytania, odrzuconego skanera, nieudanego skanu (wtedy bez werdyktu: bez obiektu
JSON, przyczyna na standardowym wyjściu błędów) lub raportu, którego nie dało się
zapisać; 2 dla błędnego wiersza polecenia.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>wypisać sumy kontrolne bloku i obrazu plików</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Wypisuje dla każdego pliku jego sumy kontrolne bloku i obrazu tak, jak stoją w
danych (najbardziej znaczący bajt pierwszy), oraz czy plik kończy się poprawną sumą
kontrolną bloku, jak musi blok ustawień odczytany ze skanera. Nie potrzebuje
skanera.

Plik, którego nie można odczytać (katalog, urządzenie, potok, plik większy niż
10485760 bajtów), dostaje wiersz na standardowym wyjściu błędów; pozostałe są
mimo to wypisywane, a kod wyjścia wynosi wtedy 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>po %1 nie może nic następować</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 wymaga powłoki: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>podaj polecenie</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 przyjmuje jedno polecenie, nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>brak polecenia %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Więcej informacji: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 musi być %2, nie &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 musi być liczbą całkowitą %2, nie &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 musi być liczbą całkowitą od -2147483648 do 2147483647, nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>podaj jedno z: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>brak podpolecenia %1 (dostępne: %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 podano dwa razy</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 wymaga %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>nieoczekiwany argument %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>brak %1</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 nie może być pusty</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Podpolecenia:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Najpierw pyta o hasło fabryczne (niewidoczne podczas pisania); --password-stdin
zamiast tego czyta je z pierwszego wiersza standardowego wejścia. Błędne hasło
niczego nie zmienia i kończy się kodem 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json wypisuje zamiast tego wynik jako jeden obiekt JSON na standardowe wyjście
(jego klucze podaje podręcznik); komunikaty i pytania idą wtedy na standardowe
wyjście błędów. Polecenie, które zawiedzie, zanim ma wynik, nie wypisuje obiektu i
kończy się zwykłym kodem.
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
        <translation type="vanished">Odczytuje blok ustawień skanera i sprawdza każdą wartość względem jej dozwolonego
zakresu, jak strona diagnostyki, wymieniając każdą wartość poza zakresem. Gdy wersja
ustawień jest nieużyteczna lub wartość wykracza poza zakres, pyta, czy uruchomić
autokorektę (--yes odpowiada Tak). Autokorekta przepisuje blok naprawionymi
wartościami: każda wartość zszycia %1, oszczędzanie energii %2 minut, opóźnienie
podawania %3 ms, a prędkość silnika, koniec i pozycja papieru są przywracane tylko
poza zakresem; potem uruchom kalibrację i &apos;stitch auto&apos;. Z --autocorrect autokorekta
rusza od razu, bez sprawdzenia.

Kod wyjścia 0, gdy każda wartość przeszła lub blok odczytany po autokorekcie jest
blokiem zapisanym; w przeciwnym razie 1 (także gdy bloku ustawień nie dało się
odczytać w całości: nic nie jest wtedy zapisywane).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>sprawdzić zapisane ustawienia skanera i zaproponować autokorektę</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>zainstalować oprogramowanie sprzętowe z pliku cabinet lub z serwera WWW producenta</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>zainstalować oprogramowanie sprzętowe z pliku cabinet na dysku</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>pokazać oprogramowanie publikowane przez serwer WWW producenta i to w skanerze</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>pobrać i zainstalować nowsze oprogramowanie z serwera WWW producenta</translation>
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
        <translation>install: znajduje skaner jak &apos;info&apos;, zadaje ostrzeżenie o oprogramowaniu
(komunikat 105) jako pytanie tak/nie (--yes na nie odpowiada), potem sprawdza
deskryptor pliku cabinet i oba obrazy sumą kontrolną pliku i zapisuje je jako bloki
1 i 2, czekając 40 s po pierwszym i 30 s po drugim (w tym czasie nie wyłączaj ani
nie odłączaj skanera). Kończy się komunikatem, który pokazuje program: &quot;Please
power cycle scanner and restart software&quot; po zakończeniu, &quot;Error 13. Data corrupt&quot;
dla brakującego, uszkodzonego lub niepełnego pliku cabinet (nic nie jest wtedy
wysyłane), &quot;Error 02. Scanner Error. Firmware image update failed&quot; dla obrazu
niezgodnego z deskryptorem lub transferu odrzuconego przez skaner. Zestaw plików
cabinet z kilku plików jest czytany tylko z pierwszego pliku.
Kod wyjścia: 0 zainstalowano, 1 nie zainstalowano (odmowa, odrzucenie lub błąd),
2 błędne użycie.

check: pyta serwer WWW producenta (settings.xml, sekcja Web, ServerBase), jakie
oprogramowanie publikuje, i wypisuje tę wersję oraz wersję skanera. Kod wyjścia:
0 aktualne, 100 opublikowano nowsze oprogramowanie, 1 gdy którejś wersji nie da się
uzyskać (brak serwera, serwer nieosiągalny, skaner odrzucony).

update: sprawdza jak &apos;check&apos;; gdy opublikowano nowsze oprogramowanie, pyta &quot;new
firmware is available, autoinstall ?&quot; (--yes na to odpowiada), pobiera opublikowany
plik cabinet z paskiem postępu odebranych bajtów i instaluje go jak program
desktopowy (instalator najpierw zadaje własne ostrzeżenie). Kod wyjścia:
0 aktualne lub zainstalowano, w przeciwnym razie 1.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>znaleźć skaner i pokazać jego model, oprogramowanie sprzętowe i wersję programu</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Szuka skanera przez każdy transport (najpierw Ethernet, gdy wybierają go
ustawienia połączenia), odrzuca model, którego program nie obsługuje, odczytuje
bloki ustawień i kalibracji skanera i wypisuje model skanera, jego oprogramowanie
sprzętowe, wersję programu i czas oszczędzania energii. Gdy skanera brak, nie jest
obsługiwany lub nie da się odczytać jego bloku kalibracji, wypisuje odmowę i kończy
się kodem 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>ustawić hasło arkusza ustawień fabrycznych</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Pyta dwa razy o nowe hasło fabryczne (niewidoczne podczas pisania) i zapisuje je
dla pola hasła programu desktopowego: 1 do 31 znaków, bez znaków sterujących.
Przechowywany jest tylko solony skrót, w settings.xml (sekcja Factory_Interface,
PasswordHash); usuń tę wartość, aby wrócić do dostarczonego hasła. Nie potrzebuje
skanera.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Czynności serwisowe skanera Orvik z terminala.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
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
        <translation type="vanished">  --simulate[=PROFILE]  rozmawiać z wbudowanym wirtualnym skanerem zamiast z
                        prawdziwym; PROFILE to tekst profilu ORVIK_VIRTUAL_SCANNER,
                        na przykład model=52,firmware=1.07 (pusty: skaner domyślny)
  --yes, -y             odpowiadać Tak na każde pytanie (i OK na prośbę o wzorzec);
                        bez tego pytania są czytane ze standardowego wejścia, a
                        brak danych oznacza Nie
  --verbose             pokazywać też wiersze urządzenia komponentu USB (ścieżka,
                        prędkość, punkty końcowe) na standardowym wyjściu błędów;
                        zawsze są w jego śladzie
  --help, -h            pokazać ten tekst; &apos;orvik-cli help COMMAND&apos; pokazuje tekst
                        polecenia
  --version             pokazać wersję programu
  --completion bash     wypisać skrypt uzupełniania bash poleceń i opcji
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C (SIGINT) lub SIGTERM zatrzymuje kalibrację lub instalację oprogramowania w
najbliższym bezpiecznym punkcie, z wynikiem nieudanego przebiegu; program kończy
się wtedy kodem 130 lub 143. Drugi kończy program od razu. Przy pytaniu lub prośbie
o hasło kończy go od razu już pierwszy, jako Nie, z terminalem w poprzednim stanie.
Wyjście, którego nie da się zapisać (pełny dysk, zamknięty potok), daje kod
wyjścia 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>zeskanować stronę do pliku PNG, PNM lub TIFF</translation>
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
        <translation>Skanuje stronę w skanerze do FILE, tą samą drogą co sterownik SANE. FILE kończy
się na .png, .pnm (.ppm, .pgm, .pbm) lub .tif/.tiff, co wybiera format; jest
zapisywany dopiero, gdy strona jest cała. Na terminalu pasek postępu liczy odebrane
wiersze względem największej liczby, jaką mieści obszar (strona może skończyć się
wcześniej).
FILE jest sprawdzany przed startem skanu (jego katalog, co tam stoi, 4 GiB pliku
TIFF). Zastąpiony plik zachowuje tryb i właściciela. Zatrzymanie (Ctrl+C) podczas
zapisu obrazu kończy się, zanim FILE trafi na miejsce: stary FILE zostaje, nie
zostaje żaden plik tymczasowy.

--mode        color (domyślnie), gray lub lineart (1 bit, czerń poniżej połowy
              szarości)
--resolution  punkty na cal (domyślnie 300), jedna z oferowanych przez skaner: 100
              do 600 i 1200 natywnie, 800, 1600 i 2400 powiększone z 600
--area        X,Y,W,H w mm od początku skanera (domyślnie: cała szerokość i
              279,4 mm w dół)
--output, -o  plik obrazu (wymagany)

Kod wyjścia 0 dla całej strony; 1 dla braku skanera, braku papieru, zacięcia,
nieudanego transferu lub pliku, którego nie dało się zapisać; 2 dla błędnego
wiersza polecenia; 130 po zatrzymaniu przez Ctrl-C (SIGINT), 143 przez SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Pozycja papieru</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Koniec papieru</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Zapisuje N jako prędkość silnika i wysyła blok ustawień, jak robi to &quot;Set Motor
Speed&quot; strony &quot;Manual Stitch&quot;. Nie obowiązuje żaden limit (diagnostyka przyjmuje %1
do %2). Należy do interfejsu fabrycznego.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Zapisuje MS (%1 do %2 milisekund) jako opóźnienie podawania i wysyła blok
ustawień, jak robi to &quot;Set Load Delay&quot; strony &quot;Manual Stitch&quot;. Wartość spoza
zakresu jest odrzucana i nic nie jest wysyłane (kod wyjścia 1). Należy do
interfejsu fabrycznego.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Zapisuje N jako pozycję lub koniec papieru i wysyła blok ustawień, jak robią to
&quot;Set paper stage&quot; i &quot;Set paper end&quot; strony &quot;Paper Staging&quot;. Nie obowiązuje żaden
limit (diagnostyka przyjmuje pozycję papieru od %1 do %2 i koniec papieru od %3 do
%4). Należy do interfejsu fabrycznego.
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
        <translation>Zapisuje czas oszczędzania energii jak Zastosuj w oknie głównym: dozwolony zakres
to %1 do %2 minut; liczba spoza niego jest zgłaszana i zapisywana tak, jak zapisuje
ją Zastosuj (powyżej %2 staje się %2, poniżej %1 zostaje zapisany czas), a
oszczędzanie energii jest zawsze włączane. Wysyłany jest cały blok ustawień, z
pozostałymi wartościami tak, jak trzyma je skaner. Gdy blok ustawień nie dotarł w
całości (nieudany, krótki lub uszkodzony odczyt), nic nie jest zapisywane, a kod
wyjścia wynosi 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>w milisekundach od %1 do %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>w minutach od %1 do %2 (większa liczba ustawia %2, mniejsza zachowuje zapisany czas)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>ustawić prędkość silnika skanera</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>ustawić opóźnienie podawania skanera w milisekundach</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>ustawić pozycję lub koniec papieru</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>ustawić prędkość przewijania (slow lub fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Ustawia prędkość przewijania w bloku kalibracji skanera (1 wolno, 3 szybko) i
wysyła blok, jak strona &quot;Rewind speed&quot;; blok jest wysyłany także wtedy, gdy
prędkość była już wybraną.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>ustawić czas oszczędzania energii skanera w minutach (Zastosuj w oknie głównym)</translation>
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
        <translation type="vanished">show   wypisuje oba zestawy zszycia (600 i 1200 dpi, każdy po pięć wartości
       Prawo/Lewo i pięć Przód/Tył), prędkość silnika i opóźnienie podawania.
set    zapisuje pięć wartości każdej podanej grupy w zestawie rozdzielczości
       (600 dpi, gdy brak --dpi) i wysyła blok ustawień, jak &quot;Set Stitch&quot;. Wartość
       jest przyjmowana tylko poniżej limitu swojego zestawu: Prawo/Lewo %1 przy
       600 dpi i %2 przy 1200 dpi, Przód/Tył %3 i %4; wartości równe lub wyższe są
       zgłaszane jako nieprzyjęte i kod wyjścia wynosi 1, pozostałe są mimo to
       wysyłane.
auto   prosi o wzorzec kalibracyjny (Enter; --yes na to odpowiada) i uruchamia
       procedurę automatycznego zszycia skanera, czekając, dopóki skaner jest
       zajęty, najwyżej czas ustawiony w Scanner/RoutineTimeLimitSeconds w
       settings.xml, po czym odczytuje blok ustawień z nowymi wartościami zszycia.
       Wypisuje &quot;Zakończono&quot; (kod 0) lub &quot;Niepowodzenie&quot; (kod 1), gdy skaner
       przestał odpowiadać, był zbyt długo zajęty lub bloku nie dało się odczytać.

show i set należą do interfejsu fabrycznego.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>pokazać lub ustawić wartości zszycia albo uruchomić automatyczne zszycie</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>wypisać oba zestawy zszycia, prędkość silnika i opóźnienie podawania</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>zapisać wartości zszycia i wysłać blok ustawień</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>uruchomić automatyczne zszycie skanera</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>podaj --right-left lub --front-back, każde jako pięć liczb całkowitych oddzielonych przecinkami</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>używać skanera z tymi identyfikatorami USB (z lsusb)</translation>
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
        <translation>Sprawia, że programy szukają skanera o identyfikatorze producenta USB VID i
identyfikatorze produktu PID (szesnastkowo, jak pokazuje je lsusb: &apos;Bus 001 Device
005: ID VID:PID ...&apos;). Identyfikatory trafiają do twojego pliku ustawień
($XDG_CONFIG_HOME/orvik/usb.conf, domyślnie ~/.config/orvik/usb.conf); jego
pozostałe wiersze i komentarze zostają bez zmian. Zmienne środowiskowe ORVIK_USB_VID
i ORVIK_USB_PID nadal mają pierwszeństwo. Następnie zapisuje obok regułę udev, która
pozwala otworzyć skaner bez roota (70-orvik-scanner.rules), i wypisuje regułę oraz
polecenia, które ją instalują (reguła instalowana przez pakiet podaje zastępcze
identyfikatory i jest nieaktywna).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>&apos;%1&apos; nie jest VID:PID (dwie liczby szesnastkowe od 1 do ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>nie podano hasła fabrycznego; nic nie zmieniono</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>błędne hasło fabryczne; nic nie zmieniono</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Nowe hasło fabryczne: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Wpisz je ponownie: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>nie podano hasła; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>oba wpisy się różnią; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>nie można użyć katalogu ustawień; nic nie zmieniono</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Hasło fabryczne zmienione.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>hasło jest puste; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>pole hasła przyjmuje najwyżej 31 znaków; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>hasło zawiera znaki sterujące; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>nie udało się obliczyć skrótu hasła; nic nie zmieniono</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>hasło jest dłuższe niż %1 bajtów; nic nie zmieniono</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>rozrzut średnich kamer</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>skoki na złączach</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>wadliwe kolumny</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>poziomów</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>najwyżej</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>za duży</translation>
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
        <translation>dump: znajduje skaner jak &apos;info&apos;, odczytuje jego blok ustawień (blok 7) i blok
kalibracji (blok 23) i wypisuje ich nazwane pola: oszczędzanie energii, cztery
zestawy zszycia, prędkość silnika, koniec i pozycję papieru, opóźnienie podawania,
wersję ustawień, słowa stanu kalibracji i prędkość przewijania, każdy blok z
werdyktem sumy kontrolnej. Blok z błędną sumą kontrolną jest uszkodzony: jego pola
są pokazane tak, jak je odczytano, oznaczone (--json: &quot;damaged&quot;: true), i jest on
też zgłaszany tak, jak program robi to zawsze (komunikat i wiersz w dzienniku
aktywności). Kod wyjścia 1, gdy blok jest uszkodzony lub nie dało się go odczytać.
Niczego nie zapisuje w skanerze.

read: odczytuje LENGTH bajtów (1 do 10485760) bloku ID tak, jak przechowuje go
skaner (polecenia 112 i 150), i zapisuje surowe bajty do FILE (-o lub --output)
albo na standardowe wyjście, gdy nie jest ono terminalem; komunikaty idą wtedy na
standardowe wyjście błędów. Blok krótszy niż LENGTH wraca w całości, z uwagą o
jego rozmiarze. Cały blok zakończony sumą kontrolną (3, 4, 7, 10 do 13, 23), który
jej nie spełnia, jest zapisywany tak, jak go odczytano, z ostrzeżeniem, a kod
wyjścia wynosi 1. Identyfikatory bloków: 3 i 4 tablice korekcji 600 dpi, 7
ustawienia, 10 i 11 tablice tonalne, 12 i 13 tablice korekcji 1200 dpi, 23
kalibracja. Identyfikator 1 jest odrzucany: dla polecenia odczytu wybiera dane
obrazu. Niczego nie zapisuje w skanerze.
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
        <translation>Wykonuje sekwencję przycisku Kalibruj. Najpierw pyta &quot;Insert Calibration target as
shown&quot; jako pytanie tak/nie (--yes na nie odpowiada). Skanery z oprogramowaniem
sprzętowym starszym niż 1.07 kalibruje program: zdjęcia czerni i bieli przy 600 i
1200 dpi, obliczone i przesłane tablice korekcji, około czterech minut stałych
oczekiwań plus transfery; nowsze oprogramowanie kalibruje się samo, a program
czeka. Na terminalu pasek postępu pokazuje bieżący krok; w przeciwnym razie każdy
krok to jeden zwykły wiersz. Kończy się &quot;Zakończono&quot; lub &quot;Niepowodzenie&quot;. Każdy
zapisany blok jest odczytywany z powrotem i porównywany; skaner, który nie oddaje
tablic korekcji, nie może ich pokazać: liczą się jako wysłane, a wiersz (oraz
dziennik aktywności, summary.txt raportu i tables_not_compared w --json) mówi,
których nie porównano.

--report DIR  po pełnej kalibracji przez program zapisuje w DIR (tworzonym, gdy go
              brak) dla każdej rozdzielczości calibration-600dpi.csv / -1200dpi.csv
              (wiersz na piksel: kamera, każde słowo czerni i wzmocnienia,
              przesterowane średnie) oraz calibration-600dpi.svg / -1200dpi.svg
              (poziom czerni i wzmocnienie wzdłuż linii, kamera po kamerze) i
              summary.txt: dla każdej kamery piksele, których wzmocnienie skończyło
              na 4095 lub których średnia się przesterowała. Po &quot;Niepowodzenie&quot;
              raport nie jest zapisywany; wiersz mówi o tym i dlaczego.

Kod wyjścia 0 tylko dla &quot;Zakończono&quot;; 1 dla &quot;Niepowodzenie&quot;, anulowanego pytania,
odrzuconego skanera lub raportu, którego nie dało się zapisać; 2 dla błędnego
wiersza polecenia.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>próbki przy 255 (%)</translation>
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
        <translation>Pyta &quot;Insert Calibration target as shown&quot; jako pytanie tak/nie (--yes na nie
odpowiada); wystarczy wzorzec kalibracyjny lub zwykły biały arkusz o długości co
najmniej 170 mm. Następnie skanuje go przy 600 dpi na całej linii czujnika, najpierw
w szarości, potem w kolorze, z paskiem postępu na terminalu, i mierzy 100 mm arkusza
po pierwszych 60 mm: dla każdej kamery i kanału średni poziom, rozrzut średnich
kamer, skok na każdym z czterech złączy kamer (16 kolumn z każdej strony), wadliwe
kolumny (ponad 12 poziomów od mediany ich 8 sąsiadów z każdej strony) i udział
próbek kamery przy 255, najwyższym kodzie: kamera tam przesterowana jest zbyt
jasna (99 % jej próbek przy 255 w kanale, 75 % w szarości lub 90 %, gdy pozostałe
kamery mają dwa razy większy udział poniżej 255). Kończy się &quot;Zaliczono&quot; lub &quot;Nie
zaliczono&quot; i wartościami: zaliczono, gdy rozrzut wynosi najwyżej 4 poziomy, każdy
skok na złączu najwyżej 3, żadna kolumna nie jest wadliwa i żadna kamera nie jest
zbyt jasna. Arkusz, który nie jest wzorcem kalibracyjnym (ponad 5 % jego kolumn
ciemniejszych niż 128 lub zmieniających się wzdłuż arkusza), nie daje werdyktu:
&quot;Brak kontroli: arkusz nie jest wzorcem kalibracyjnym&quot;.

--report DIR  zapisuje w DIR (tworzonym, gdy go brak) calibration-check.csv
              (wiersz na kolumnę: jej pozycja, kamera, poziom szarości, czerwieni,
              zieleni i błękitu, czy wadliwa) oraz calibration-check.svg (profil
              wzdłuż linii z granicami kamer i zaznaczonymi wadliwymi kolumnami).

Kod wyjścia 0 dla &quot;Zaliczono&quot;; 1 dla &quot;Nie zaliczono&quot;, a także dla anulowanego
pytania, odrzuconego skanera, nieudanego skanu lub arkusza, który nie jest
wzorcem (wtedy bez werdyktu: bez obiektu JSON, przyczyna na standardowym wyjściu
błędów), lub raportu, którego nie dało się zapisać; 2 dla błędnego wiersza
polecenia.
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
        <translation>Odczytuje blok ustawień skanera i sprawdza każdą wartość względem jej dozwolonego
zakresu, jak strona diagnostyki, wymieniając każdą wartość poza zakresem. Gdy wersja
ustawień jest nieużyteczna, wartość wykracza poza zakres lub blok jest uszkodzony
(dotarł w całości, ale jego suma kontrolna jest błędna), pyta, czy uruchomić
autokorektę (--yes odpowiada Tak). Autokorekta przepisuje blok naprawionymi
wartościami: każda wartość zszycia %1, oszczędzanie energii %2 minut, opóźnienie
podawania %3 ms, a prędkość silnika, koniec i pozycja papieru są przywracane tylko
poza zakresem; potem uruchom kalibrację i &apos;stitch auto&apos;. Z --autocorrect autokorekta
rusza od razu, bez sprawdzenia.

Kod wyjścia 0, gdy każda wartość przeszła lub blok odczytany po autokorekcie jest
blokiem zapisanym; w przeciwnym razie 1 (także gdy bloku ustawień nie dało się
odczytać w całości: nic nie jest wtedy zapisywane).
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
        <translation>Szuka skanera przez każdy transport (najpierw Ethernet, gdy wybierają go
ustawienia połączenia), odrzuca model, którego program nie obsługuje, odczytuje
bloki ustawień i kalibracji skanera i wypisuje model skanera, jego oprogramowanie
sprzętowe, wersję programu i czas oszczędzania energii, a blok, który dotarł w
całości, ale nie spełnia swojej sumy kontrolnej, oznacza jako uszkodzony (jego
wartości są pokazane tak, jak je odczytano; --json: &quot;damaged&quot;: true). Gdy skanera
brak, nie jest obsługiwany lub nie da się odczytać jego bloku kalibracji, wypisuje
odmowę i kończy się kodem 1.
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
        <translation>  --simulate[=PROFILE]  rozmawiać z wbudowanym wirtualnym skanerem zamiast z
                        prawdziwym; PROFILE to tekst profilu ORVIK_VIRTUAL_SCANNER,
                        na przykład model=52,firmware=1.07 (pusty: skaner domyślny)
  --yes, -y             odpowiadać Tak na każde pytanie (i OK na prośbę o wzorzec);
                        bez tego pytania są czytane ze standardowego wejścia, a
                        brak danych oznacza Nie
  --record FILE         zapisywać do FILE każde polecenie escape, które komponent
                        USB przenosi w tym przebiegu, po jednym wierszu JSON, aby
                        programista mógł je przeczytać lub odtworzyć (dane skanu
                        tylko przez długość i sumę kontrolną)
  --record-scan-data    z --record: zachować w FILE także bajty zeskanowanych
                        obrazów; zeskanowana strona może być poufna, więc taki
                        zapis wysyłaj tylko tam, dokąd może trafić sama strona
  --verbose             pokazywać też wiersze urządzenia komponentu USB (ścieżka,
                        prędkość, punkty końcowe) na standardowym wyjściu błędów;
                        zawsze są w jego śladzie
  --help, -h            pokazać ten tekst; &apos;orvik-cli help COMMAND&apos; pokazuje tekst
                        polecenia
  --version             pokazać wersję programu
  --completion bash     wypisać skrypt uzupełniania bash poleceń i opcji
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
        <translation>Ctrl-C (SIGINT), SIGTERM, SIGHUP (zerwana sesja) lub SIGQUIT zatrzymuje kalibrację
lub instalację oprogramowania w najbliższym bezpiecznym punkcie, z wynikiem
nieudanego przebiegu; program kończy się wtedy kodem 128 + numer sygnału (130, 143,
129, 131). Drugi (poza SIGHUP) kończy program od razu. Przy pytaniu lub prośbie o
hasło kończy go od razu już pierwszy, jako Nie, z terminalem w poprzednim stanie.
Wyjście, którego nie da się zapisać (pełny dysk, zamknięty potok), daje kod
wyjścia 1.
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
        <translation>show   wypisuje oba zestawy zszycia (600 i 1200 dpi, każdy po pięć wartości
       Prawo/Lewo i pięć Przód/Tył), prędkość silnika i opóźnienie podawania;
       uszkodzony blok ustawień (błędna suma kontrolna) jest pokazany tak, jak go
       odczytano, oznaczony, z kodem wyjścia 1.
set    zapisuje pięć wartości każdej podanej grupy w zestawie rozdzielczości
       (600 dpi, gdy brak --dpi) i wysyła blok ustawień, jak &quot;Set Stitch&quot;. Wartość
       jest przyjmowana tylko poniżej limitu swojego zestawu: Prawo/Lewo %1 przy
       600 dpi i %2 przy 1200 dpi, Przód/Tył %3 i %4; wartości równe lub wyższe są
       zgłaszane jako nieprzyjęte i kod wyjścia wynosi 1, pozostałe są mimo to
       wysyłane.
auto   prosi o wzorzec kalibracyjny (Enter; --yes na to odpowiada) i uruchamia
       procedurę automatycznego zszycia skanera, czekając, dopóki skaner jest
       zajęty, najwyżej czas ustawiony w Scanner/RoutineTimeLimitSeconds w
       settings.xml, po czym odczytuje blok ustawień z nowymi wartościami zszycia.
       Wypisuje &quot;Zakończono&quot; (kod 0) lub &quot;Niepowodzenie&quot; (kod 1), gdy skaner
       przestał odpowiadać, był zbyt długo zajęty lub bloku nie dało się odczytać.

show i set należą do interfejsu fabrycznego.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>suma kontrolna poprawna</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>suma kontrolna BŁĘDNA (uszkodzony: wartości pokazane tak, jak odczytano)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Blok ustawień (blok %1, %2 bajtów):</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Blok kalibracji (blok %1, %2 bajtów):</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Słowa stanu 0 do 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Słowa stanu 8 i 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>skaner nie zwrócił bloku %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>blok %1: skaner zwrócił %2 z %3 bajtów</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>blok %1: suma kontrolna jest błędna: bajty zostają zapisane tak, jak odczytano, ale nie są poprawnym blokiem</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Blok %1: zapisano %2 bajtów do %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>nie zapisuje surowych bajtów na terminal; podaj %1 lub przekieruj wyjście</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Nie zapisano raportu kalibracji: kalibracja nie powiodła się (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Brak raportu kalibracji: skaner skalibrował się sam</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Brak raportu kalibracji: nie zmierzono żadnej tabeli</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Raport kalibracji w %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>anulowano przy pytaniu o wzorzec kalibracyjny</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Raport kontroli w %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 jest większy niż %2 bajtów, największy blok lub obraz</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 bajtów</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>suma kontrolna bloku</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>suma kontrolna obrazu</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>kończy się poprawną sumą kontrolną bloku: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 działa tylko z %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>zatrzymano sygnałem %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>zatrzymano sygnałem</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>Odczytany z powrotem blok różni się od zapisanego.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>Blok ustawień jest uszkodzony: jego suma kontrolna jest błędna. Autokorekta go naprawi.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Tej wersji ustawień narzędzie nie potrafi sprawdzić.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Poza zakresem: %1 = %2 (dozwolone od %3 do %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 z %2 bajtów</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nic nie zmieniono.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Opublikowane oprogramowanie</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>nieznane: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Oprogramowanie skanera</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>nieznane: nie można odczytać informacji o urządzeniu</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>Oprogramowanie skanera jest aktualne.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Opublikowano nowsze oprogramowanie.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Nie można utworzyć pliku tymczasowego do pobrania.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>obraz nie ma ani jednego piksela w poziomie</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>obszar może dać %1 bajtów obrazu, więcej niż mieści plik TIFF (%2); wybierz krótszy obszar albo PNG lub PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>obszar może dać więcej linii, niż mieści plik PNG</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>skaner nie dostarczył żadnej linii</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymano</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>nieoczekiwany błąd</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2; nic nie zmieniono</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 nadpisałby odtwarzany zapis</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>utworzyć jedno archiwum wersji, bloków, dzienników i zapisów do wysłania programiście</translation>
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
        <translation>Znajduje skaner tak jak &apos;info&apos;, odczytuje jego bloki 7 i 23 i zapisuje jedno
archiwum (tar.gz) zawierające: wersje i tożsamość narzędzia i skanera, oba bloki w
postaci surowej i zdekodowanej, kontrolę ustawień (kontrolę zakresów bez
autokorekty), dziennik aktywności, dziennik śledzenia komponentu USB, ustawienia
portu USB i ustawienia połączenia, trzy ostatnie zapisy sekwencji escape wykonane z
--record oraz plik README opisujący każdy plik. Niczego nie zapisuje w skanerze, a
raport powstaje także wtedy, gdy żaden skaner nie odpowiada. Archiwum nie zawiera
hasła; zapis wykonany z --record-scan-data zawiera zeskanowane obrazy.

--output, -o  archiwum (domyślnie: orvik-report-YYYYMMDD-HHMMSS.tar.gz tutaj, UTC)
--json        wypisać, co weszło do archiwum, jako JSON na standardowe wyjście
Kod wyjścia: 0 zapisano, 1 nie można zapisać archiwum, 2 użycie.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Raport zapisano do %1 (plików: %2)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 musi wynosić od 1 do 100000 dpi, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 oczekuje X,Y,W,H w mm, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>nazwa musi kończyć się na %1, %2 lub %3</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>brak papieru w skanerze</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>papier się zaciął (skanowanie przerwano)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>obszar skanowania lub rozdzielczość są nieprawidłowe dla tego skanera</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>skaner nie dostarczył danych (transfer nie powiódł się)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>nie zapisano %1</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 nie zawiera przy %3 dpi ani jednego całego piksela w poziomie (piksel ma %4 mm)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 nie zawiera przy %3 dpi ani jednego całego piksela w pionie (piksel ma %4 mm)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>nie można zapisać obrazu: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 pikseli przy %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Nie przyjęto: %1 %2 = %3 (wartości muszą być mniejsze niż %4)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>kończenie instalacji oprogramowania; potem nastąpi zatrzymanie</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>brak katalogu na plik ustawień (czy HOME jest ustawione?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>nie można odczytać %1: %2; nic nie zmieniono</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>nie można zapisać %1: %2; nic nie zmieniono</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>Zapisano regułę udev dla tych identyfikatorów do %1:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Aby otwierać skaner bez roota, zainstaluj ją:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>następnie odłącz skaner i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Tabele korekcji wysłano, ale nie porównano: skaner nie zwraca bloku %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Tabele korekcji wysłano, ale nie porównano: skaner nie zwraca bloków %1</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Tryb skanowania</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Wybiera tryb skanowania (np. kreskowy, skala szarości lub kolor).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Rozdzielczość skanowania</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Ustawia rozdzielczość skanowanego obrazu. 800, 1600 i 2400 dpi są powiększane ze skanu 600 dpi, a nie skanowane w tej rozdzielczości.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Żąda skanu w jakości podglądu.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Lewy górny x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>Położenie x lewego górnego rogu obszaru skanowania.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Lewy górny y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Pozycja y lewego górnego rogu obszaru skanowania. Dolna krawędź (br-y, scanimage -y) daje dokładnie wiersze obszaru, białe poniżej arkusza, który kończy się wcześniej; przy włączonym wykrywaniu długości skanowanie kończy się zamiast tego na końcu arkusza.</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Prawy dolny x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>Położenie x prawego dolnego rogu obszaru skanowania.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Prawy dolny y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Pozycja y prawego dolnego rogu obszaru skanowania: skan daje dokładnie wiersze obszaru, białe poniżej arkusza, który kończy się wcześniej. Nieużywana przy włączonym wykrywaniu długości.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Wykrywanie długości</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Skanuje od górnej krawędzi obszaru do końca arkusza, niezależnie od jego długości (do 10 m); liczba wierszy jest wtedy znana dopiero na końcu (formaty png, jpeg i pdf programu scanimage potrzebują jej wcześniej: użyj pnm lub tiff).</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Wyśrodkuj obszar</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Umieszcza szerokość obszaru skanowania (br-x minus tl-x) na linii środkowej toru papieru, gdzie leży wyśrodkowany arkusz; tl-x ustala wtedy tylko szerokość.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Kalibruje skaner z włożonym wzorcem kalibracyjnym, tak jak przycisk Kalibruj narzędzia. Trwa kilka minut (około 5; do 10, gdy skaner kalibruje się sam), podczas których program skanujący czeka; każdy krok trafia do dziennika sterownika (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Skalibrowany</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Czy skaner zawiera pełną kalibrację (jego zapis kalibracji, taki jak pozostawiła ostatnia kalibracja).</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>&amp;Informacje o narzędziach Orvik...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Prędkość cofania</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Błąd 13. Uszkodzone dane</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Błąd 02. Błąd skanera. Aktualizacja obrazu firmware nie powiodła się</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Podczas następnej operacji nie wyłączaj skanera, nie otwieraj go ani nie odłączaj kabla USB; może ona potrwać do 2 minut. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Brak skanera - włącz skaner i uruchom program ponownie albo zmień ustawienia komunikacji i uruchom program ponownie </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Nie wykryto skanera Orvik - włącz skaner i uruchom ponownie oprogramowanie</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Wyłącz i ponownie włącz skaner, a następnie uruchom ponownie oprogramowanie</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Ręczne łączenie</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Instalacja firmware</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Pozycjonowanie papieru</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Diagnostyka zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Kod błędu 101 - Czy uruchomić automatyczną korektę?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Diagnostyka zakończona - uruchom teraz normalizację i automatyczne łączenie</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Błąd 100 - Błąd odczytu USB - podłącz skaner do innego portu USB</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Niepowodzenie - nie można sprawdzić zapisu: skaner nie odesłał bloku</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Niepowodzenie - stan kalibracji skanera jest nieznany: uruchom kalibrację ponownie</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>Skaner zawiera mieszankę starych i nowych obrazów oprogramowania układowego - uruchom tę samą instalację ponownie przed wyłączeniem skanera</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>skaner jest używany przez inny program</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Włóż wzorzec kalibracyjny zgodnie z rysunkiem</translation>
    </message>
</context>
</TS>
