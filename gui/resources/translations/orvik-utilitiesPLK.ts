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
        <translation>Pokazać raport kalibracji (poziom czerni i wzmocnienie wzdłuż całej linii)?</translation>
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
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Odpowiedź jest dłuższa niż 4096 znaków i nie zostanie przyjęta.</translation>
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
        <source>Sets the resolution of the scanned image.</source>
        <translation>Ustawia rozdzielczość skanowanego obrazu.</translation>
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
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Położenie y lewego górnego rogu obszaru skanowania. Obszar daje dokładnie swoje linie, białe poniżej arkusza, który kończy się wcześniej; dolna krawędź na największej wartości (scanimage: -y 10000) skanuje zamiast tego do końca arkusza, którego długość jest wtedy znana dopiero po jego zakończeniu (png, jpeg i pdf programu scanimage potrzebują jej wcześniej: użyj pnm lub tiff).</translation>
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
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Położenie y prawego dolnego rogu obszaru skanowania. Największa wartość (10000 mm) skanuje do końca arkusza, którego długość jest wtedy znana dopiero po jego zakończeniu; każda mniejsza wartość daje dokładnie linie obszaru, białe poniżej arkusza, który kończy się wcześniej.</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Kalibruje skaner z włożonym wzorcem kalibracyjnym, tak jak przycisk Kalibruj programu; trwa kilka minut.</translation>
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
