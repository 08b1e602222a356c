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
        <translation type="vanished">nie można zapisać odebranych danych</translation>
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
