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
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation type="vanished">Автосшивка</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation type="vanished">Запустить диагностику</translation>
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
        <translation type="vanished">Сшивка</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation type="vanished">Справа/Слева</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation type="vanished">Спереди/Сзади</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation type="vanished">Задать сшивку</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation type="vanished">Отменить сшивку</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation type="vanished">1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation type="vanished">Скорость двигателя</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation type="vanished">Задать скорость двигателя</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation type="vanished">Задержка подачи</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation type="vanished">мс</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation type="vanished">Задать задержку</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation type="vanished">Задать позицию бумаги</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation type="vanished">Задать конец бумаги</translation>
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
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation type="vanished">Обновить прошивку сканера из файла</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="vanished">Загрузить</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation type="vanished">Скорость обратной подачи</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="vanished">Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="vanished">Быстро</translation>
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
        <translation>Сохранение времени энергосбережения</translation>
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
        <translation type="vanished">Доступна новая прошивка, установить автоматически?</translation>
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
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Вставьте калибровочную мишень, как показано</translation>
    </message>
</context>
</TS>
