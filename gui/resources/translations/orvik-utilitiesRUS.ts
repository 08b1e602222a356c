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
        <translation>не удалось сохранить полученные данные</translation>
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
    <message>
        <source>Scanning</source>
        <translation>Сканирование</translation>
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
    <message>
        <source>the HTTP client could not be started</source>
        <translation>не удалось запустить HTTP-клиент</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>файл CA %1: не обычный файл</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>файл CA %1: длиннее %2 байт</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>файл CA %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>остановлено по запросу</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>сервер объявил %1 байт, больше допустимых %2</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>ответ сервера не является файлом cabinet</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>сервер ответил со статусом %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>файл cabinet длиной %1 байт, больше допустимых %2</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>после конца файла cabinet длиной %1 байт следуют ещё данные</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>файл cabinet обрывается после %1 из %2 байт</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>веб-сервер не задан</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>опубликованный текст версии не является версией</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>файл cabinet длиннее допустимых %1 байт</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>Заводской пароль, сохранённый в файле настроек %1, повреждён; задайте новый.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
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
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>показать блоки настроек и калибровки сканера или прочитать любой блок как есть</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>именованные поля блоков 7 и 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>сырые байты любого блока</translation>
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
        <translation type="vanished">dump: находит сканер, как &apos;info&apos;, читает его блок настроек (блок 7) и блок
калибровки (блок 23) и выводит их именованные поля: энергосбережение, четыре набора
сшивки, скорость двигателя, конец и позицию бумаги, задержку подачи, версию
настроек, слова состояния калибровки и скорость перемотки, каждый блок с итогом
проверки контрольной суммы. Блок с неверной контрольной суммой также сообщается
так, как программа делает всегда (сообщение и строка в журнале действий). Ничего
не записывает в сканер.

read: читает LENGTH байт (от 1 до 10485760) блока ID в том виде, как его хранит
сканер (команды 112 и 150), и записывает сырые байты в FILE (-o или --output) или
на стандартный вывод, если это не терминал; сообщения тогда идут в стандартный
поток ошибок. Блок короче LENGTH возвращается целиком, с примечанием о его размере.
Номера блоков: 3 и 4 таблицы коррекции 600 dpi, 7 настройки, 10 и 11 тоновые
таблицы, 12 и 13 таблицы коррекции 1200 dpi, 23 калибровка. Номер 1 отклоняется:
для команды чтения он выбирает данные изображения. Ничего не записывает в сканер.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>номер блока должен быть числом от 0 до 2147483647</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>длина должна быть числом байт от 1 до %1</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>блок 1 нельзя прочитать: для команды чтения (150) номер 1 выбирает данные изображения скана, а не сохранённый блок</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>откалибровать сканер (кнопка «Калибровать»), по желанию с отчётом</translation>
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
        <translation type="vanished">Выполняет последовательность кнопки «Калибровать». Сначала задаёт вопрос «Insert
Calibration target as shown» с ответом да/нет (--yes отвечает на него). Сканеры с
микропрограммой старше 1.07 калибрует программа: снимки чёрного и белого при 600 и
1200 dpi, вычисленные и загруженные таблицы коррекции, около четырёх минут
фиксированных ожиданий плюс передачи; более новая микропрограмма калибруется сама,
пока программа ждёт. На терминале индикатор хода показывает текущий шаг; иначе
каждый шаг — одна простая строка. Завершается «Готово» или «Сбой».

--report DIR  после полной калибровки программой записывает в DIR (создаётся при
              отсутствии) для каждого разрешения calibration-600dpi.csv /
              -1200dpi.csv (строка на пиксель: камера, каждое слово чёрного и
              усиления, ограниченные средние) и calibration-600dpi.svg /
              -1200dpi.svg (уровень чёрного и усиление вдоль строки, камера за
              камерой), а также summary.txt: по каждой камере пиксели, чьё
              усиление остановилось на 4095 или чьё среднее упёрлось в предел.
              После «Сбой» отчёт не записывается; строка сообщает об этом и почему.

Код выхода 0 только для «Готово»; 1 для «Сбой», отменённого вопроса, отклонённого
сканера или отчёта, который не удалось записать; 2 для неверной командной строки.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>средние камер (уровни)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>камера %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>снова отсканировать мишень и измерить, насколько ровно получилась калибровка</translation>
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
        <translation type="vanished">Задаёт вопрос «Insert Calibration target as shown» с ответом да/нет (--yes отвечает
на него); подойдёт калибровочная мишень или простой белый лист не короче 170 мм.
Затем сканирует его при 600 dpi по всей строке датчика, сначала в сером, затем в
цвете, с индикатором хода на терминале, и измеряет 100 мм листа после первых
60 мм: для каждой камеры и канала средний уровень, разброс средних камер, скачок
на каждом из четырёх стыков камер (по 16 столбцов с каждой стороны) и дефектные
столбцы (более чем на 12 уровней от медианы 8 соседей с каждой стороны).
Завершается «Пройдена» или «Не пройдена» и значениями: пройдена, если разброс не
больше 4 уровней, каждый скачок на стыке не больше 3 и ни один столбец не
дефектен.

--report DIR  записывает в DIR (создаётся при отсутствии) calibration-check.csv
              (строка на столбец: его позиция, камера, уровни серого, красного,
              зелёного и синего, дефектен ли) и calibration-check.svg (профиль
              вдоль строки с границами камер и отмеченными дефектными столбцами).

Код выхода 0 для «Пройдена»; 1 для «Не пройдена», а также для отменённого вопроса,
отклонённого сканера, неудачного скана (тогда без итога: без объекта JSON, причина
в стандартном потоке ошибок) или отчёта, который не удалось записать; 2 для
неверной командной строки.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>вывести контрольные суммы блока и изображения для файлов</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Выводит для каждого файла его контрольные суммы блока и изображения так, как они
стоят в данных (старший байт первым), и заканчивается ли файл верной контрольной
суммой блока, как должен блок настроек, прочитанный из сканера. Сканер не нужен.

Файл, который нельзя прочитать (каталог, устройство, канал, файл больше 10485760
байт), получает строку в стандартном потоке ошибок; остальные всё равно
выводятся, и код выхода тогда 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>после %1 ничего не должно быть</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 ожидает оболочку: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>укажите команду</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 принимает одну команду, а не «%2»</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>нет команды %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Подробнее: «%1».</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 должно быть %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 должно быть целым числом %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 должно быть целым числом от -2147483648 до 2147483647, а не «%2»</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>укажите одно из: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>нет подкоманды %1 (есть %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 указан дважды</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 требует %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>не хватает %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>не хватает %1</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 не может быть пустым</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Подкоманды:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Сначала запрашивает заводской пароль (не отображается при вводе);
--password-stdin вместо этого читает его из первой строки стандартного ввода.
Неверный пароль ничего не меняет и завершается с кодом 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json вместо этого выводит результат одним объектом JSON на стандартный вывод (его
ключи перечислены в руководстве); сообщения и вопросы тогда идут в стандартный
поток ошибок. Команда, которая не удалась до получения результата, не выводит
объект и завершается со своим обычным кодом.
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
        <translation type="vanished">Читает блок настроек сканера и проверяет каждое значение по его допустимому
диапазону, как страница диагностики, называя каждое значение вне диапазона. Если
версия настроек непригодна или значение вне диапазона, спрашивает, запустить ли
автокоррекцию (--yes отвечает «Да»). Автокоррекция перезаписывает блок
исправленными значениями: каждое значение сшивки %1, энергосбережение %2 минут,
задержка подачи %3 мс, а скорость двигателя, конец и позиция бумаги сбрасываются
только вне диапазона; затем запустите калибровку и &apos;stitch auto&apos;. С --autocorrect
автокоррекция запускается сразу, без проверки.

Код выхода 0, если каждое значение прошло или блок, прочитанный после
автокоррекции, совпадает с записанным; иначе 1 (также если блок настроек не
удалось прочитать целиком: тогда ничего не записывается).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>проверить сохранённые настройки сканера и предложить автокоррекцию</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>установить микропрограмму сканера из файла cabinet или с веб-сервера производителя</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>установить микропрограмму сканера из файла cabinet на диске</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>показать микропрограмму, опубликованную на веб-сервере производителя, и микропрограмму сканера</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>загрузить и установить более новую микропрограмму с веб-сервера производителя</translation>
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
        <translation>install: находит сканер, как &apos;info&apos;, задаёт предупреждение о микропрограмме
(сообщение 105) как вопрос да/нет (--yes отвечает на него), затем проверяет
дескриптор файла cabinet и оба образа файловой контрольной суммой и записывает их
как блоки 1 и 2, ожидая 40 с после первого и 30 с после второго (в это время не
выключайте и не отсоединяйте сканер). Завершается сообщением, которое показывает
программа: «Please power cycle scanner and restart software» при успехе, «Error
13. Data corrupt» для отсутствующего, повреждённого или неполного файла cabinet
(тогда ничего не отправляется), «Error 02. Scanner Error. Firmware image update
failed» для образа, не совпадающего с дескриптором, или передачи, которую сканер
отклонил. Набор cabinet из нескольких файлов читается только из первого файла.
Код выхода: 0 установлено, 1 не установлено (отказ, отклонение или сбой),
2 неверный вызов.

check: спрашивает веб-сервер производителя (settings.xml, раздел Web, ServerBase),
какую микропрограмму он публикует, и выводит эту версию и версию сканера. Код
выхода: 0 актуально, 100 опубликована более новая микропрограмма, 1 если одну из
версий получить нельзя (сервер не задан, сервер недоступен, сканер отклонён).

update: проверяет, как &apos;check&apos;; если опубликована более новая микропрограмма,
спрашивает «new firmware is available, autoinstall ?» (--yes отвечает на это),
загружает опубликованный файл cabinet с индикатором полученных байт и
устанавливает его, как настольная программа (установщик сначала задаёт своё
предупреждение). Код выхода: 0 актуально или установлено, иначе 1.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>найти сканер и показать его модель, микропрограмму и версию программы</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Ищет сканер через каждый транспорт (сначала Ethernet, если его выбирают настройки
подключения), отклоняет модель, которую программа не поддерживает, читает блоки
настроек и калибровки сканера и выводит модель сканера, его микропрограмму, версию
программы и время энергосбережения. Если сканера нет, он не поддерживается или его
блок калибровки не читается, выводит отказ и завершается с кодом 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>задать пароль листа заводских настроек</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Дважды запрашивает новый заводской пароль (не отображается при вводе) и сохраняет
его для поля пароля настольной программы: от 1 до 31 символа, без управляющих
символов. Хранится только хеш с солью, в settings.xml (раздел Factory_Interface,
PasswordHash); удалите это значение, чтобы вернуться к поставляемому паролю.
Сканер не нужен.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Сервисные операции со сканером Orvik из терминала.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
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
        <translation type="vanished">  --simulate[=PROFILE]  работать со встроенным виртуальным сканером вместо
                        настоящего; PROFILE — текст профиля ORVIK_VIRTUAL_SCANNER,
                        например model=52,firmware=1.07 (пусто: сканер по умолчанию)
  --yes, -y             отвечать «Да» на каждый вопрос (и OK на запрос мишени); без
                        него вопросы читаются со стандартного ввода, а отсутствие
                        ввода считается ответом «Нет»
  --verbose             показывать также строки устройства компонента USB (путь,
                        скорость, конечные точки) в стандартном потоке ошибок; они
                        всегда есть в его трассировке
  --help, -h            показать этот текст; &apos;orvik-cli help COMMAND&apos; показывает
                        текст команды
  --version             показать версию программы
  --completion bash     вывести сценарий дополнения bash для команд и параметров
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C (SIGINT) или SIGTERM останавливает калибровку или установку микропрограммы
в её ближайшей безопасной точке, с результатом неудачного запуска; программа тогда
завершается с кодом 130 или 143. Второй сигнал завершает программу сразу. При
вопросе или запросе пароля её сразу завершает уже первый, как ответ «Нет», и
терминал остаётся прежним. Вывод, который нельзя записать (полный диск, закрытый
канал), даёт код выхода 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>отсканировать страницу в файл PNG, PNM или TIFF</translation>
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
        <translation>Сканирует страницу в сканере в FILE тем же путём, что и драйвер SANE. FILE
оканчивается на .png, .pnm (.ppm, .pgm, .pbm) или .tif/.tiff, что выбирает формат;
он записывается, только когда страница целиком получена. На терминале индикатор
хода считает полученные строки относительно наибольшего числа, которое вмещает
область (страница может закончиться раньше).
FILE проверяется до начала сканирования (его каталог, что там находится, 4 ГиБ для
TIFF). Заменённый файл сохраняет режим и владельца. Остановка (Ctrl+C) во время
записи изображения завершается до того, как FILE встанет на место: старый FILE
остаётся, временных файлов не остаётся.

--mode        color (по умолчанию), gray или lineart (1 бит, чёрный ниже
              половины серого)
--resolution  точки на дюйм (по умолчанию 300), одно из предлагаемых сканером: от
              100 до 600 и 1200 напрямую, 800, 1600 и 2400 с увеличением из 600
--area        X,Y,W,H в мм от начала координат сканера (по умолчанию: вся ширина
              и 279,4 мм вниз)
--output, -o  файл изображения (обязателен)

Код выхода 0 для целой страницы; 1 если нет сканера, нет бумаги, замятие, сбой
передачи или файл не удалось записать; 2 для неверной командной строки; 130 при
остановке Ctrl-C (SIGINT), 143 при SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Позиция бумаги</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Конец бумаги</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Сохраняет N как скорость двигателя и отправляет блок настроек, как это делает «Set
Motor Speed» на странице «Manual Stitch». Ограничение не применяется (диагностика
принимает от %1 до %2). Относится к заводскому интерфейсу.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Сохраняет MS (от %1 до %2 миллисекунд) как задержку подачи и отправляет блок
настроек, как это делает «Set Load Delay» на странице «Manual Stitch». Значение
вне диапазона отклоняется, ничего не отправляется (код выхода 1). Относится к
заводскому интерфейсу.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Сохраняет N как позицию или конец бумаги и отправляет блок настроек, как это
делают «Set paper stage» и «Set paper end» на странице «Paper Staging».
Ограничение не применяется (диагностика принимает позицию бумаги от %1 до %2 и
конец бумаги от %3 до %4). Относится к заводскому интерфейсу.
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
        <translation>Записывает время энергосбережения, как «Применить» в главном окне: допустимый
диапазон от %1 до %2 минут; число вне его сообщается и записывается так, как его
записывает «Применить» (выше %2 становится %2, ниже %1 сохраняется прежнее время),
и энергосбережение включается в любом случае. Отправляется весь блок настроек, с
остальными значениями в том виде, как их хранит сканер. Если блок настроек пришёл
не целиком (неудачное, короткое или повреждённое чтение), ничего не записывается
и код выхода 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>в миллисекундах от %1 до %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>в минутах от %1 до %2 (большее число задаёт %2, меньшее сохраняет прежнее время)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>задать скорость двигателя сканера</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>задать задержку подачи сканера в миллисекундах</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>задать позицию или конец бумаги</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>задать скорость перемотки (slow или fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Задаёт скорость перемотки в блоке калибровки сканера (1 медленно, 3 быстро) и
отправляет блок, как страница «Rewind speed»; блок отправляется, даже если
скорость уже была выбранной.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>задать время энергосбережения сканера в минутах («Применить» в главном окне)</translation>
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
        <translation type="vanished">show   выводит оба набора сшивки (600 и 1200 dpi, по пять значений
       Вправо/Влево и пять Вперёд/Назад), скорость двигателя и задержку подачи.
set    сохраняет пять значений каждой заданной группы в набор разрешения (600 dpi,
       если --dpi не указан) и отправляет блок настроек, как «Set Stitch».
       Значение принимается, только если оно ниже предела своего набора:
       Вправо/Влево %1 при 600 dpi и %2 при 1200 dpi, Вперёд/Назад %3 и %4;
       значения на пределе и выше сообщаются как непринятые, и код выхода 1,
       остальные всё равно отправляются.
auto   запрашивает калибровочную мишень (Enter; --yes отвечает на это) и
       запускает процедуру автоматической сшивки сканера, ожидая, пока сканер
       занят, не дольше времени, заданного в Scanner/RoutineTimeLimitSeconds в
       settings.xml, затем читает блок настроек с новыми значениями сшивки.
       Выводит «Готово» (код 0) или «Сбой» (код 1), если сканер перестал отвечать,
       был слишком долго занят или блок не удалось прочитать.

show и set относятся к заводскому интерфейсу.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>показать или задать значения сшивки либо запустить автоматическую сшивку</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>вывести оба набора сшивки, скорость двигателя и задержку подачи</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>сохранить значения сшивки и отправить блок настроек</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>запустить автоматическую сшивку сканера</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>укажите --right-left или --front-back, каждый как пять целых чисел через запятую</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>использовать сканер с этими идентификаторами USB (из lsusb)</translation>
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
        <translation>Заставляет программы искать сканер с идентификатором производителя USB VID и
идентификатором продукта PID (шестнадцатеричными, как их показывает lsusb: &apos;Bus
001 Device 005: ID VID:PID ...&apos;). Идентификаторы записываются в ваш файл настроек
($XDG_CONFIG_HOME/orvik/usb.conf, по умолчанию ~/.config/orvik/usb.conf); его
остальные строки и комментарии остаются как есть. Переменные окружения
ORVIK_USB_VID и ORVIK_USB_PID по-прежнему имеют приоритет. Затем рядом записывает
правило udev, позволяющее открывать сканер без root (70-orvik-scanner.rules), и
выводит правило и команды для его установки (правило, которое ставит пакет,
содержит условные идентификаторы и неактивно).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>«%1» не является VID:PID (два шестнадцатеричных числа от 1 до ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>заводской пароль не указан; ничего не изменено</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>неверный заводской пароль; ничего не изменено</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Новый заводской пароль: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Введите его ещё раз: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>пароль не указан; ничего не изменено</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>два ввода различаются; ничего не изменено</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>каталог настроек нельзя использовать; ничего не изменено</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Заводской пароль изменён.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>пароль пуст; ничего не изменено</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>поле пароля принимает не более 31 символа; ничего не изменено</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>пароль содержит управляющие символы; ничего не изменено</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>не удалось вычислить хеш пароля; ничего не изменено</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>пароль длиннее %1 байт; ничего не изменено</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>разброс средних камер</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>скачки на стыках</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>дефектные столбцы</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>уровней</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>не более</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком велико</translation>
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
        <translation>dump: находит сканер, как &apos;info&apos;, читает его блок настроек (блок 7) и блок
калибровки (блок 23) и выводит их именованные поля: энергосбережение, четыре набора
сшивки, скорость двигателя, конец и позицию бумаги, задержку подачи, версию
настроек, слова состояния калибровки и скорость перемотки, каждый блок с итогом
проверки контрольной суммы. Блок с неверной контрольной суммой повреждён: его поля
показаны как прочитаны, с отметкой (--json: &quot;damaged&quot;: true), и о нём также
сообщается так, как программа делает всегда (сообщение и строка в журнале
действий). Код выхода 1, если блок повреждён или не прочитан. Ничего не
записывает в сканер.

read: читает LENGTH байт (от 1 до 10485760) блока ID в том виде, как его хранит
сканер (команды 112 и 150), и записывает сырые байты в FILE (-o или --output) или
на стандартный вывод, если это не терминал; сообщения тогда идут в стандартный
поток ошибок. Блок короче LENGTH возвращается целиком, с примечанием о его размере.
Целый блок, который заканчивается контрольной суммой (3, 4, 7, 10–13, 23) и не
проходит её проверку, записывается как прочитан, с предупреждением, и код выхода 1.
Номера блоков: 3 и 4 таблицы коррекции 600 dpi, 7 настройки, 10 и 11 тоновые
таблицы, 12 и 13 таблицы коррекции 1200 dpi, 23 калибровка. Номер 1 отклоняется:
для команды чтения он выбирает данные изображения. Ничего не записывает в сканер.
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
        <translation>Выполняет последовательность кнопки «Калибровать». Сначала задаёт вопрос «Insert
Calibration target as shown» с ответом да/нет (--yes отвечает на него). Сканеры с
микропрограммой старше 1.07 калибрует программа: снимки чёрного и белого при 600 и
1200 dpi, вычисленные и загруженные таблицы коррекции, около четырёх минут
фиксированных ожиданий плюс передачи; более новая микропрограмма калибруется сама,
пока программа ждёт. На терминале индикатор хода показывает текущий шаг; иначе
каждый шаг — одна простая строка. Завершается «Готово» или «Сбой». Каждый
записанный блок читается обратно и сравнивается; сканер, который не отдаёт
таблицы коррекции, не может их показать: они считаются отправленными, и строка (а
также журнал действий, summary.txt отчёта и tables_not_compared в --json)
сообщает, какие не сравнивались.

--report DIR  после полной калибровки программой записывает в DIR (создаётся при
              отсутствии) для каждого разрешения calibration-600dpi.csv /
              -1200dpi.csv (строка на пиксель: камера, каждое слово чёрного и
              усиления, ограниченные средние) и calibration-600dpi.svg /
              -1200dpi.svg (уровень чёрного и усиление вдоль строки, камера за
              камерой), а также summary.txt: по каждой камере пиксели, чьё
              усиление остановилось на 4095 или чьё среднее упёрлось в предел.
              После «Сбой» отчёт не записывается; строка сообщает об этом и почему.

Код выхода 0 только для «Готово»; 1 для «Сбой», отменённого вопроса, отклонённого
сканера или отчёта, который не удалось записать; 2 для неверной командной строки.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>отсчёты на 255 (%)</translation>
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
        <translation>Задаёт вопрос «Insert Calibration target as shown» с ответом да/нет (--yes отвечает
на него); подойдёт калибровочная мишень или простой белый лист не короче 170 мм.
Затем сканирует его при 600 dpi по всей строке датчика, сначала в сером, затем в
цвете, с индикатором хода на терминале, и измеряет 100 мм листа после первых
60 мм: для каждой камеры и канала средний уровень, разброс средних камер, скачок
на каждом из четырёх стыков камер (по 16 столбцов с каждой стороны), дефектные
столбцы (более чем на 12 уровней от медианы 8 соседей с каждой стороны) и долю
отсчётов камеры на 255, верхнем коде: камера, упёршаяся в него, слишком светлая
(99 % её отсчётов на 255 в канале, 75 % в сером или 90 %, когда у остальных камер
вдвое большая доля ниже 255). Завершается «Пройдена» или «Не пройдена» и
значениями: пройдена, если разброс не больше 4 уровней, каждый скачок на стыке не
больше 3, ни один столбец не дефектен и ни одна камера не слишком светлая. Лист,
который не является калибровочной мишенью (более 5 % его столбцов темнее 128 или
меняются вдоль листа), не даёт итога: «Нет проверки: лист не является
калибровочной мишенью».

--report DIR  записывает в DIR (создаётся при отсутствии) calibration-check.csv
              (строка на столбец: его позиция, камера, уровни серого, красного,
              зелёного и синего, дефектен ли) и calibration-check.svg (профиль
              вдоль строки с границами камер и отмеченными дефектными столбцами).

Код выхода 0 для «Пройдена»; 1 для «Не пройдена», а также для отменённого вопроса,
отклонённого сканера, неудачного скана или листа, который не является мишенью
(тогда без итога: без объекта JSON, причина в стандартном потоке ошибок), или
отчёта, который не удалось записать; 2 для неверной командной строки.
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
        <translation>Читает блок настроек сканера и проверяет каждое значение по его допустимому
диапазону, как страница диагностики, называя каждое значение вне диапазона. Если
версия настроек непригодна, значение вне диапазона или блок повреждён (пришёл
целиком, но его контрольная сумма неверна), спрашивает, запустить ли
автокоррекцию (--yes отвечает «Да»). Автокоррекция перезаписывает блок
исправленными значениями: каждое значение сшивки %1, энергосбережение %2 минут,
задержка подачи %3 мс, а скорость двигателя, конец и позиция бумаги сбрасываются
только вне диапазона; затем запустите калибровку и &apos;stitch auto&apos;. С --autocorrect
автокоррекция запускается сразу, без проверки.

Код выхода 0, если каждое значение прошло или блок, прочитанный после
автокоррекции, совпадает с записанным; иначе 1 (также если блок настроек не
удалось прочитать целиком: тогда ничего не записывается).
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
        <translation>Ищет сканер через каждый транспорт (сначала Ethernet, если его выбирают настройки
подключения), отклоняет модель, которую программа не поддерживает, читает блоки
настроек и калибровки сканера и выводит модель сканера, его микропрограмму, версию
программы и время энергосбережения, а блок, пришедший целиком, но не прошедший
проверку контрольной суммы, отмечает как повреждённый (его значения показаны как
прочитаны; --json: &quot;damaged&quot;: true). Если сканера нет, он не поддерживается или
его блок калибровки не читается, выводит отказ и завершается с кодом 1.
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
        <translation>  --simulate[=PROFILE]  работать со встроенным виртуальным сканером вместо
                        настоящего; PROFILE — текст профиля ORVIK_VIRTUAL_SCANNER,
                        например model=52,firmware=1.07 (пусто: сканер по умолчанию)
  --yes, -y             отвечать «Да» на каждый вопрос (и OK на запрос мишени); без
                        него вопросы читаются со стандартного ввода, а отсутствие
                        ввода считается ответом «Нет»
  --record FILE         записывать в FILE каждую команду escape, которую компонент
                        USB передаёт в этом запуске, по одной строке JSON, чтобы
                        разработчик мог её прочитать или воспроизвести (данные
                        сканирования только длиной и контрольной суммой)
  --record-scan-data    с --record: сохранять в FILE и байты отсканированных
                        изображений; отсканированная страница может быть
                        конфиденциальной, поэтому отправляйте такую запись только
                        туда, куда может попасть сама страница
  --verbose             показывать также строки устройства компонента USB (путь,
                        скорость, конечные точки) в стандартном потоке ошибок; они
                        всегда есть в его трассировке
  --help, -h            показать этот текст; &apos;orvik-cli help COMMAND&apos; показывает
                        текст команды
  --version             показать версию программы
  --completion bash     вывести сценарий дополнения bash для команд и параметров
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
        <translation>Ctrl-C (SIGINT), SIGTERM, SIGHUP (оборванный сеанс) или SIGQUIT останавливает
калибровку или установку микропрограммы в её ближайшей безопасной точке, с
результатом неудачного запуска; программа тогда завершается с кодом 128 + номер
сигнала (130, 143, 129, 131). Второй сигнал (кроме SIGHUP) завершает программу
сразу. При вопросе или запросе пароля её сразу завершает уже первый, как ответ
«Нет», и терминал остаётся прежним. Вывод, который нельзя записать (полный диск,
закрытый канал), даёт код выхода 1.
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
        <translation>show   выводит оба набора сшивки (600 и 1200 dpi, по пять значений
       Вправо/Влево и пять Вперёд/Назад), скорость двигателя и задержку подачи;
       повреждённый блок настроек (неверная контрольная сумма) показывается как
       прочитан, с отметкой, и код выхода 1.
set    сохраняет пять значений каждой заданной группы в набор разрешения (600 dpi,
       если --dpi не указан) и отправляет блок настроек, как «Set Stitch».
       Значение принимается, только если оно ниже предела своего набора:
       Вправо/Влево %1 при 600 dpi и %2 при 1200 dpi, Вперёд/Назад %3 и %4;
       значения на пределе и выше сообщаются как непринятые, и код выхода 1,
       остальные всё равно отправляются.
auto   запрашивает калибровочную мишень (Enter; --yes отвечает на это) и
       запускает процедуру автоматической сшивки сканера, ожидая, пока сканер
       занят, не дольше времени, заданного в Scanner/RoutineTimeLimitSeconds в
       settings.xml, затем читает блок настроек с новыми значениями сшивки.
       Выводит «Готово» (код 0) или «Сбой» (код 1), если сканер перестал отвечать,
       был слишком долго занят или блок не удалось прочитать.

show и set относятся к заводскому интерфейсу.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>контрольная сумма верна</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>контрольная сумма НЕВЕРНА (повреждён: значения показаны как прочитаны)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Блок настроек (блок %1, %2 байт):</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>не удалось прочитать</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Блок калибровки (блок %1, %2 байт):</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Слова состояния 0–5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Слова состояния 8 и 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>сканер не вернул блок %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>блок %1: сканер вернул %2 из %3 байт</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>блок %1: контрольная сумма неверна: байты записаны как прочитаны, но это не действительный блок</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Блок %1: %2 байт записано в %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>не выводит сырые байты на терминал; укажите %1 или перенаправьте вывод</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Отчёт о калибровке не записан: калибровка не удалась (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Отчёта о калибровке нет: сканер откалибровался сам</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Отчёта о калибровке нет: ни одна таблица не измерена</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Отчёт о калибровке в %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>отменено на запросе калибровочного шаблона</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Отчёт о проверке в %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 больше %2 байт — самого большого блока или изображения</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 байт</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>контрольная сумма блока</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>контрольная сумма изображения</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>заканчивается верной контрольной суммой блока: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 используется только с %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>остановлено сигналом %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>остановлено сигналом</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>Прочитанный обратно блок отличается от записанного.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>Блок настроек повреждён: его контрольная сумма неверна. Автокоррекция исправит его.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Эту версию настроек утилита проверить не может.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Вне диапазона: %1 = %2 (допустимо от %3 до %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 из %2 байт</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Опубликованная прошивка</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>неизвестно: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Прошивка сканера</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>неизвестно: не удаётся прочитать сведения об устройстве</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>Прошивка сканера актуальна.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Опубликована более новая прошивка.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Не удалось создать временный файл для загрузки.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>у изображения нет ни одного пикселя по ширине</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>область может дать %1 байт изображения — больше, чем вмещает файл TIFF (%2); выберите область короче либо PNG или PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>область может дать больше строк, чем вмещает файл PNG</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>сканер не передал ни одной строки</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>не удаётся записать в стандартный вывод</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>непредвиденная ошибка</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 перезаписал бы воспроизводимую запись</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>создать один архив с версиями, блоками, журналами и записями для отправки разработчику</translation>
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
        <translation>Находит сканер так же, как &apos;info&apos;, читает его блоки 7 и 23 и записывает один архив
(tar.gz), в котором: версии и идентификация утилиты и сканера, оба блока в сыром и
расшифрованном виде, проверка настроек (проверка диапазонов без автокоррекции),
журнал действий, журнал трассировки USB-компонента, настройки USB-порта и настройки
подключения, три последние записи escape-последовательностей, сделанные с --record,
и README с описанием каждого файла. В сканер ничего не записывается, и отчёт
создаётся, даже если ни один сканер не отвечает. Архив не содержит паролей; запись,
сделанная с --record-scan-data, содержит отсканированные изображения.

--output, -o  архив (по умолчанию: orvik-report-YYYYMMDD-HHMMSS.tar.gz здесь, UTC)
--json        перечислить, что вошло в архив, в виде JSON на стандартный вывод
Код завершения: 0 записан, 1 архив не удалось записать, 2 неверный вызов.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Отчёт записан в %1 (файлов: %2)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 должно быть от 1 до 100000 dpi, а не «%2»</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 ожидает X,Y,W,H в мм, а не «%2»</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>имя должно оканчиваться на %1, %2 или %3</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>в сканере нет бумаги</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>замятие бумаги (сканирование прервано)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>область сканирования или разрешение недопустимы для этого сканера</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>сканер не передал данные (сбой передачи)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 не записан</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 не содержит ни одного целого пикселя по ширине при %3 dpi (пиксель — %4 мм)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 не содержит ни одного целого пикселя по длине при %3 dpi (пиксель — %4 мм)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>не удаётся записать изображение: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 пикселей при %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Не принято: %1 %2 = %3 (значения должны быть меньше %4)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>установка прошивки завершается; после этого программа остановится</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>нет каталога для файла настроек (задана ли HOME?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>не удаётся прочитать %1: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>не удаётся записать %1: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Записан %1</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>Правило udev для этих идентификаторов записано в %1:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Чтобы открывать сканер без root, установите его:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>затем отключите сканер и подключите его снова.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Таблицы коррекции отправлены, но не сверены: сканер не возвращает блок %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Таблицы коррекции отправлены, но не сверены: сканер не возвращает блоки %1</translation>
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
