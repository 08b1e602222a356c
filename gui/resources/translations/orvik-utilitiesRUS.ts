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
    <message>
        <source>Calibration report...</source>
        <translation>Отчёт о калибровке...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Отчёт сохранён в %1.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>камера %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Слишком светлые камеры (обрезаны на 255): нет</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Слишком светлые камеры (обрезаны на 255): %1</translation>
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
    <message>
        <source>The report was saved in %1.</source>
        <translation>Отчёт сохранён в %1.</translation>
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
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1, камера %2, %3 dpi</translation>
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
    <message>
        <source>Paper stage</source>
        <translation>Подача бумаги</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Конец бумаги</translation>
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
    <message>
        <source>Utilities version</source>
        <translation>Версия утилит</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>&amp;Записать обмен по USB в файл...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>Записать обмен по USB с &amp;данными сканирования в файл...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>Ост&amp;ановить запись</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Создать сервисный о&amp;тчёт...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>запись обмена по USB в %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>Записать обмен по USB с данными сканирования: отсканированная страница может быть конфиденциальной; отправляйте эту запись только туда, куда можно отправить и страницу</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>Записать обмен по USB в файл (данные сканирования только как длина и контрольная сумма)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Не удаётся сохранить запись в %1: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Записать можно только сканер, подключённый по USB: этот подключён по сети.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Создать сервисный отчёт</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Не удаётся сохранить сервисный отчёт в %1: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>Сервисный отчёт сохранён в %1 (файлов: %2).</translation>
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
    <message>
        <source>Firmware file</source>
        <translation>Файл прошивки</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Выбрать файл прошивки</translation>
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
        <translation type="vanished">Показать отчёт о калибровке (уровень чёрного и усиление вдоль всей строки)?</translation>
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
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>не удалось прочитать версию прошивки сканера</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>не удалось прочитать блок калибровки</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>запрос к сканеру не выполнен</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>снимок калибровочной мишени получен не полностью</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>снимок калибровочной мишени неправдоподобен (белое не явно выше чёрного в одной из камер)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>блок, записанный в сканер, не прочитан обратно в том виде, в каком был отправлен</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>сканер не запустил самокалибровку</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>сканер перестал отвечать</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>сканер всё ещё был занят, когда истёк лимит времени</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>калибровка была остановлена</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>блок калибровки записан, но запись не удалось проверить</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>не удалось записать блок калибровки: состояние калибровки сканера неизвестно</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>сканер не запустил автосшивку</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>Ожидание сканера</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Нет проверки: лист не является калибровочной мишенью</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>Блок настроек, прочитанный со сканера, повреждён (его контрольная сумма неверна): сначала выполните диагностику с автоматической коррекцией</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Ошибка - блок, прочитанный обратно со сканера, не совпадает с отправленным</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Блок настроек повреждён (неверная контрольная сумма): значения показаны как прочитаны - выполните диагностику с автоматической коррекцией</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Блок калибровки повреждён (неверная контрольная сумма): выполните калибровку сканера, чтобы восстановить его</translation>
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
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Задаёт разрешение сканируемого изображения. 800, 1600 и 2400 dpi получаются увеличением скана с разрешением 600 dpi, а не сканированием с этим разрешением.</translation>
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
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Положение по y левого верхнего угла области сканирования. Нижний край (br-y, scanimage -y) даёт ровно строки области, белые ниже листа, который кончается раньше; при включённом определении длины сканирование вместо этого заканчивается в конце листа.</translation>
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
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Положение по y правого нижнего угла области сканирования: скан даёт ровно строки области, белые ниже листа, который кончается раньше. Не используется при включённом определении длины.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Определение длины</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Сканирует от верха области до конца листа, какой бы он ни был длины (до 10 м); число строк тогда известно только в конце (форматам png, jpeg и pdf программы scanimage оно нужно заранее: используйте pnm или tiff).</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Калибрует сканер со вставленным калибровочным шаблоном, как кнопка «Калибровка» утилиты. Занимает несколько минут (около 5; до 10, когда сканер калибруется сам), в течение которых программа сканирования ждёт; каждый шаг записывается в журнал драйвера (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Откалиброван</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Содержит ли сканер полную калибровку (его запись калибровки в том виде, в каком её оставила последняя калибровка).</translation>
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
