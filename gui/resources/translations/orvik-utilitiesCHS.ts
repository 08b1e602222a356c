<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>关于 Orvik 实用程序</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Orvik 实用程序</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Orvik 扫描仪维护工具</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>放入校准靶</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>请按图示放入校准靶</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>600 dpi 校准检查</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>灰度级</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>颜色级</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>缺陷列：%1（最多 %2）</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>各相机平均值的离散度：%1 级（最多 %2）</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>最大接缝落差：%1 级（最多 %2）</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>校准检查</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>检查报告的文件夹</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>校准报告</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>校准报告的保存文件夹</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>无法写入报告：%1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>相机 %1：%2 个像素，%3 个增益为 4095，%4 个饱和</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>相机 %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>增益 (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>自动拼接</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>运行诊断</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>工厂界面</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>右/左</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>正面/背面</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>设置拼接</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>取消拼接</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>电机速度</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>设置电机速度</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>进纸延迟</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>设置延迟</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>设置纸张位置</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>设置纸张末端</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Orvik 实用程序</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>扫描仪型号</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>扫描仪固件</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>实用程序</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>节能定时（分钟）</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>在线帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">请输入整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>再次扫描校准靶并测量校准的均匀程度</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>从文件更新扫描仪固件</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>回退速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>用户界面</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>无扫描仪</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">正在保存节能时间</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>错误 101 - 扫描仪通信失败</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>错误 102 - 扫描仪通信失败</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>正在下载固件</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>正在下载固件</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>请勿关闭电源</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>请勿打开扫描仪</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>有新固件可用，是否自动安装？</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation>是否显示校准报告（整行的黑电平和增益）？</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>正在准备扫描仪</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>彩色黑场，600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>彩色白场，600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>灰度黑场，600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>灰度白场，600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>彩色黑场，1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>彩色白场，1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>灰度黑场，1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>灰度白场，1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>正在上传校正表</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>扫描仪自校准</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>正在记录校准状态</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>自动拼接</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation type="vanished">无法保存接收到的数据</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>正在下载固件</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>无法下载固件：</translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>正在保存设置块</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>正在保存校准块</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>固件只通过 https 下载；settings.xml，Web 节，ServerBase 为 </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>未检查：纸张太短（至少需要 170 毫米）</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>未检查：扫描仪中没有纸张</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>未检查：扫描仪中止了扫描</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>未检查：已停止</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>未检查：扫描仪未送出扫描数据</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>正在检查校准：灰度扫描</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>正在检查校准：彩色扫描</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>现在检查校准吗（再次扫描校准靶并进行测量）？</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>回答超过 4096 个字符，不予采用。</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>扫描模式</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>选择扫描模式（例如线条、灰度或彩色）。</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>扫描分辨率</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image.</source>
        <translation>设置扫描图像的分辨率。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>请求预览质量的扫描。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>左上角 x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>扫描区域左上角的 x 位置。</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>左上角 y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>扫描区域左上角的 y 位置。该区域恰好给出其行数，纸张提前结束时下方为白色；底边取最大值（scanimage：-y 10000）时则扫描到纸张末尾，其长度要到结束时才知道（scanimage 的 png、jpeg 和 pdf 需要事先知道：请使用 pnm 或 tiff）。</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>右下角 x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>扫描区域右下角的 x 位置。</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>右下角 y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>扫描区域右下角的 y 位置。最大值（10000 mm）扫描到纸张末尾，其长度要到结束时才知道；任何更小的值恰好给出区域的行数，纸张提前结束时下方为白色。</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>区域居中</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>将扫描区域的宽度（br-x 减 tl-x）置于进纸通道的中心线上，即居中纸张所在位置；此时 tl-x 仅设置宽度。</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>在放入校准靶后校准扫描仪，与本实用程序的“校准”按钮相同；需要几分钟。</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>关于 Orvik 实用程序(&amp;A)...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>回退速度</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>错误 13。数据损坏</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>错误 02。扫描仪错误。固件映像更新失败</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>在以下操作过程中，请勿关闭扫描仪电源、打开扫描仪或拔下 USB 电缆，此操作最多可能需要 2 分钟。是否继续？</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>未找到扫描仪 - 请打开扫描仪电源后重新启动，或更改通信设置后重新启动 </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>未检测到 Orvik 扫描仪 - 请打开扫描仪电源并重新启动软件</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>请关闭扫描仪电源再重新打开，然后重新启动软件</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>手动拼接</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>固件安装</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>纸张预置</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>诊断通过</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>错误代码 101 - 是否运行自动校正？</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>诊断完成 - 请立即运行归一化和自动拼接</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>错误 100 - USB 读取失败 - 请将扫描仪连接到其他 USB 端口</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>失败 - 无法检查写入：扫描仪未返回该数据块</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>失败 - 扫描仪的校准状态未知：请重新运行校准</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>扫描仪中混有新旧固件映像 - 请在关闭扫描仪之前再次运行同一安装</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>扫描仪正被另一个程序使用</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>请按图示放入校准靶</translation>
    </message>
</context>
</TS>
