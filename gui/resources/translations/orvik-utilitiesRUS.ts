<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>О программе Orvik</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Утилиты Orvik</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Сервисная утилита для сканеров Orvik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>Вставьте мишень</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Вставьте калибровочную мишень, как показано</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Проверка калибровки при 600 dpi</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Уровень серого</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Уровни цвета</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Дефектные столбцы: %1 (не более %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Разброс средних по камерам: %1 уровней (не более %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Наибольший скачок на стыке: %1 уровней (не более %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Проверка калибровки</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Пройдена</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Не пройдена</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Папка для отчёта о проверке</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Не удалось записать отчёт: %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Отчёт о калибровке</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Папка для отчёта о калибровке</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Не удалось записать отчёт: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>канал %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>камера %1: пикселей: %2, с усилением 4095: %3, с насыщением: %4</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>камера %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Усиление (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Автосшивка</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Запустить диагностику</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Заводской интерфейс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>Сшивка</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Справа/Слева</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Спереди/Сзади</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Задать сшивку</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Отменить сшивку</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Скорость двигателя</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Задать скорость двигателя</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Задержка подачи</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Задать задержку</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>Задать позицию бумаги</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Задать конец бумаги</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Утилиты Orvik</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Модель сканера</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Прошивка сканера</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Утилиты</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Энергосбережение</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Таймер сна (мин)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Справка в &amp;Интернете</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Снова отсканировать мишень и измерить, насколько равномерной получилась калибровка</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Обновить прошивку сканера из файла</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Скорость обратной подачи</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Пользовательский интерфейс</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>нет сканера</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">Сохранение времени энергосбережения</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Ошибка 101 - сбой связи со сканером</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Ошибка 102 - сбой связи со сканером</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Загрузка прошивки</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Не выключайте питание</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Не открывайте сканер</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>Доступна новая прошивка, установить автоматически?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation>Показать отчёт о калибровке (уровень чёрного и усиление вдоль всей строки)?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Подготовка сканера</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Цвет, чёрный эталон, 600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Цвет, белый эталон, 600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Оттенки серого, чёрный эталон, 600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Оттенки серого, белый эталон, 600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Цвет, чёрный эталон, 1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Цвет, белый эталон, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Оттенки серого, чёрный эталон, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Оттенки серого, белый эталон, 1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Передача таблиц коррекции</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Самокалибровка сканера</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Сохранение состояния калибровки</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Автосшивка</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation type="vanished">не удалось сохранить полученные данные</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Скачивание прошивки</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Не удалось скачать прошивку: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Сохранение блока настроек</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Сохранение блока калибровки</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>микропрограмма загружается только по https; settings.xml, раздел Web, ServerBase: </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Нет проверки: лист слишком короткий (нужно не менее 170 мм)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Нет проверки: в сканере нет листа</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Нет проверки: сканер прервал сканирование</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Нет проверки: остановлено</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Нет проверки: сканер не передал данные сканирования</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Проверка калибровки: сканирование в сером</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Проверка калибровки: цветное сканирование</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Проверить калибровку сейчас (снова отсканировать мишень и измерить её)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>Ответ длиннее 4096 символов и не принимается.</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Режим сканирования</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Выбирает режим сканирования (например, штриховой, оттенки серого или цветной).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Разрешение сканирования</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image.</source>
        <translation>Задаёт разрешение сканируемого изображения.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Запрашивает сканирование в качестве предварительного просмотра.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Геометрия</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Верхний левый x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>Координата x верхнего левого угла области сканирования.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Верхний левый y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Координата y верхнего левого угла области сканирования. Область даёт ровно свои строки, белые ниже листа, который заканчивается раньше; нижняя граница на наибольшем значении (scanimage: -y 10000) вместо этого сканирует до конца листа, длина которого тогда известна только по его окончании (форматам png, jpeg и pdf программы scanimage она нужна заранее: используйте pnm или tiff).</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Нижний правый x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>Координата x нижнего правого угла области сканирования.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Нижний правый y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Координата y нижнего правого угла области сканирования. Наибольшее значение (10000 мм) сканирует до конца листа, длина которого тогда известна только по его окончании; любое меньшее значение даёт ровно строки области, белые ниже листа, который заканчивается раньше.</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Центрировать область</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Располагает ширину области сканирования (br-x минус tl-x) по центральной линии тракта бумаги, где лежит центрированный лист; tl-x тогда задаёт только ширину.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Калибрует сканер со вставленной калибровочной мишенью, как кнопка «Калибровка» программы; занимает несколько минут.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>&amp;О программе Orvik...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Скорость обратной подачи</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Ошибка 13. Данные повреждены</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Ошибка 02. Ошибка сканера. Не удалось обновить образ прошивки</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Во время следующей операции не выключайте и не открывайте сканер и не отсоединяйте кабель USB; она может занять до 2 минут. Продолжить?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Сканер не найден - включите сканер и перезапустите программу или измените настройки связи и перезапустите программу </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Сканер Orvik не обнаружен - включите сканер и перезапустите программу</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Выключите и снова включите сканер, затем перезапустите программу</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Ручная сшивка</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Установка прошивки</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Подготовка бумаги</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Диагностика пройдена</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Код ошибки 101 - Выполнить автоматическую коррекцию?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Диагностика завершена - теперь выполните нормализацию и автоматическую сшивку</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Ошибка 100 - Ошибка чтения USB - подключите сканер к другому порту USB</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Ошибка - запись не удалось проверить: сканер не вернул блок</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Ошибка - состояние калибровки сканера неизвестно: выполните калибровку ещё раз</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>Сканер содержит смесь старых и новых образов микропрограммы - повторите ту же установку, прежде чем выключать сканер</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>сканер используется другой программой</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Вставьте калибровочную мишень, как показано</translation>
    </message>
</context>
</TS>
