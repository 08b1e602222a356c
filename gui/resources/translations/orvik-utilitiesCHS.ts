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
    <message>
        <source>Calibration report...</source>
        <translation>校准报告...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>报告已保存到 %1。</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>相机 %1（%2）</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>过亮的相机（在 255 处截断）：无</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>过亮的相机（在 255 处截断）：%1</translation>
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
    <message>
        <source>The report was saved in %1.</source>
        <translation>报告已保存到 %1。</translation>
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
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1，相机 %2，%3 dpi</translation>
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
    <message>
        <source>Paper stage</source>
        <translation>进纸等待位置</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>纸张末端</translation>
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
    <message>
        <source>Utilities version</source>
        <translation>实用程序版本</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>将 USB 通信记录到文件(&amp;W)...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>将 USB 通信连同扫描数据记录到文件(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>停止记录(&amp;S)</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>生成服务报告(&amp;R)...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>正在将 USB 通信记录到 %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>连同扫描数据记录 USB 通信：扫描的页面可能是机密的；请只将此记录发送到该页面可以去的地方</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>将 USB 通信记录到文件（扫描数据仅记录长度和校验和）</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>无法将记录写入 %1：%2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>只能记录通过 USB 连接的扫描仪：此扫描仪通过网络连接。</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>生成服务报告</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>无法将服务报告写入 %1：%2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>服务报告已写入 %1（%2 个文件）。</translation>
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
    <message>
        <source>Firmware file</source>
        <translation>固件文件</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>选择固件文件</translation>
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
        <translation type="vanished">是否显示校准报告（整行的黑电平和增益）？</translation>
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
        <translation>无法保存接收到的数据</translation>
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
    <message>
        <source>Scanning</source>
        <translation>正在扫描</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>无法读取扫描仪的固件版本</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>无法读取校准块</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>向扫描仪发出的请求失败</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>校准靶的一次采集返回的数据不完整</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>校准靶的一次采集不合理（某个相机中白色未明显高于黑色）</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>写入扫描仪的块读回后与发送的不一致</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>扫描仪未启动自校准</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>扫描仪停止响应</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>时间限制已到，扫描仪仍在忙</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>校准已停止</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>校准块已写入，但无法检查写入结果</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>无法写入校准块：扫描仪的校准状态未知</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>扫描仪未启动自动拼接</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>正在等待扫描仪</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>未检查：纸张不是校准靶</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>从扫描仪读取的设置块已损坏（其校验和错误）：请先运行带自动校正的诊断</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>失败 - 从扫描仪读回的数据块不是发送的数据块</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>设置块已损坏（校验和错误）：显示的是读取到的值 - 请运行带自动校正的诊断</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>校准块已损坏（校验和错误）：请校准扫描仪以修复它</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>无法启动 HTTP 客户端</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>CA 文件 %1：不是普通文件</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>CA 文件 %1：超过 %2 字节</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>CA 文件 %1：%2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>已按请求停止</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>服务器声明了 %1 字节，超过可接受的 %2 字节</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>服务器的应答不是 cabinet 文件</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>服务器返回状态 %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>cabinet 文件长 %1 字节，超过可接受的 %2 字节</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>%1 字节的 cabinet 文件结束后还有更多数据</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>cabinet 文件在其 %2 字节中的 %1 字节后结束</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>未设置 Web 服务器</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>发布的版本文本不是版本号</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>cabinet 文件超过可接受的 %1 字节</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>设置文件 %1 中保存的工厂密码已损坏；请设置新密码。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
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
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>显示扫描仪的设置块和校准块，或按原样读取任意块</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>块 7 和块 23 的命名字段</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>任意块的原始字节</translation>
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
        <translation type="vanished">dump：像 &apos;info&apos; 一样查找扫描仪，读取其设置块（块 7）和校准块（块 23），
并打印其命名字段：节能、四组拼接值、电机速度、纸张末端和纸张定位、进纸延迟、
设置版本、校准状态字和回卷速度，每个块附带其校验和结论。校验和错误的块还会像
本程序一贯的那样报告（一条消息和活动日志中的一行）。不向扫描仪写入任何内容。

read：按扫描仪保存的样子读取块 ID 的 LENGTH 个字节（1 到 10485760）
（命令 112 和 150），并把原始字节写入 FILE（-o 或 --output），或在标准输出
不是终端时写到标准输出；此时消息写到标准错误。比 LENGTH 短的块会完整返回，
并附上其大小说明。块编号：3 和 4 为 600 dpi 校正表，7 为设置，10 和 11 为
色调表，12 和 13 为 1200 dpi 校正表，23 为校准。编号 1 会被拒绝：对读取命令
而言它选择的是图像数据。不向扫描仪写入任何内容。
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>块编号必须是 0 到 2147483647 之间的数字</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>长度必须是 1 到 %1 之间的字节数</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>无法读取块 1：对读取命令（150）而言，编号 1 选择的是扫描的图像数据，而不是保存的块</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>校准扫描仪（“校准”按钮），可选附带报告</translation>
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
        <translation type="vanished">执行“校准”按钮的流程。首先以是/否问题询问 &quot;Insert Calibration target as
shown&quot;（--yes 作答）。固件早于 1.07 的扫描仪由本程序校准：在 600 和 1200 dpi
下采集黑白图像，计算并上传校正表，约四分钟的固定等待再加上传输；更新的固件
会自行校准，本程序等待。在终端上进度条显示正在进行的步骤；否则每个步骤为一行
普通文字。以“完成”或“失败”结束。

--report DIR  本程序完成校准后，写入 DIR（缺失时创建）：每种分辨率的
              calibration-600dpi.csv / -1200dpi.csv（每像素一行：相机、
              每个黑电平和增益字、饱和的平均值）和 calibration-600dpi.svg /
              -1200dpi.svg（沿扫描线逐个相机的黑电平和增益），以及
              summary.txt：每个相机中增益停在 4095 或平均值饱和的像素。
              “失败”后不写报告；会有一行说明及其原因。

退出状态：仅“完成”为 0；“失败”、取消的提问、被拒绝的扫描仪或无法写入的报告
为 1；命令行错误为 2。
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>相机平均值（级）</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>相机 %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>再次扫描校准靶，测量校准结果的均匀程度</translation>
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
        <translation type="vanished">以是/否问题询问 &quot;Insert Calibration target as shown&quot;（--yes 作答）；校准靶或
至少 170 mm 长的普通白纸均可。然后在 600 dpi 下扫描整条传感器线，先灰度后彩色，
在终端上显示进度条，并测量纸张前 60 mm 之后的 100 mm：每个相机和通道的平均
电平、相机平均值的离散度、四条相机接缝处的台阶（每侧 16 列）以及缺陷列（与
两侧各 8 个相邻列的中位数相差超过 12 级）。以“通过”或“未通过”及各项数值结束：
离散度不超过 4 级、每个接缝台阶不超过 3 且没有缺陷列时为通过。

--report DIR  写入 DIR（缺失时创建）calibration-check.csv（每列一行：位置、
              相机、灰、红、绿、蓝电平、是否缺陷）和 calibration-check.svg
              （沿扫描线的曲线，标出相机边界和缺陷列）。

退出状态：“通过”为 0；“未通过”为 1，取消的提问、被拒绝的扫描仪、失败的扫描
（此时没有结论：没有 JSON 对象，原因写在标准错误）或无法写入的报告也为 1；
命令行错误为 2。
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>打印文件的块校验和与图像校验和</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>为每个文件打印其块校验和与图像校验和（按在数据中的样子，最高有效字节在前），
以及文件是否以有效的块校验和结尾，这是从扫描仪读出的设置块必须满足的。不需要
扫描仪。

无法读取的文件（文件夹、设备、管道、大于 10485760 字节的文件）会在标准错误上
得到一行；其他文件照常打印，此时退出状态为 1。
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>%1 后面不能再有内容</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 需要指定 shell：%2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>请给出一个命令</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 只接受一个命令，而不是“%2”</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>没有命令 %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>请运行“%1”了解更多信息。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 必须是 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 必须是整数（%2），而不是“%3”</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 必须是 -2147483648 到 2147483647 之间的整数，而不是“%2”</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>请给出以下之一：%1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>没有子命令 %1（可用：%2）</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 被给出了两次</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>多余的参数 %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>缺少 %1</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 不能为空</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>子命令：</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>首先询问工厂密码（输入时不显示）；--password-stdin 改为从标准输入的第一行读取。
密码错误时不做任何更改，并以状态 1 退出。
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json 改为把结果作为一个 JSON 对象打印到标准输出（其键列在手册中）；此时
消息和提问写到标准错误。在得到结果之前就失败的命令不打印对象，并以其通常的
状态退出。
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
        <translation type="vanished">读取扫描仪的设置块，并像诊断页一样按允许范围检查每个值，指出每个超出范围的值。
当设置版本不可用或有值超出范围时，询问是否运行自动校正（--yes 回答“是”）。
自动校正用修复后的值重写该块：每个拼接值 %1，节能 %2 分钟，进纸延迟 %3 ms，
电机速度、纸张末端和纸张定位仅在超出范围时复位；之后请运行校准和
&apos;stitch auto&apos;。使用 --autocorrect 时立即运行自动校正，不做检查。

每个值都通过，或自动校正后读回的块与写入的块相同时，退出状态为 0；否则为 1
（设置块无法完整读取时也为 1：此时不写入任何内容）。
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>检查扫描仪保存的设置并提供自动校正</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>从 cabinet 文件或制造商的 Web 服务器安装扫描仪固件</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>从磁盘上的固件 cabinet 安装扫描仪固件</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>显示制造商 Web 服务器发布的固件和扫描仪中的固件</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>从制造商的 Web 服务器下载并安装更新的固件</translation>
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
        <translation>install：像 &apos;info&apos; 一样查找扫描仪，以是/否问题提出固件警告（消息 105）
（--yes 作答），然后用文件校验和检查 cabinet 的描述符和两个映像，并将它们写为
块 1 和块 2，在第一个之后等待 40 秒、第二个之后等待 30 秒（其间请勿关闭或拔出
扫描仪）。以本程序显示的消息结束：完成时为 &quot;Please power cycle scanner and
restart software&quot;；cabinet 缺失、损坏或不完整时为 &quot;Error 13. Data corrupt&quot;
（此时不发送任何内容）；映像与描述符不符或扫描仪拒绝传输时为 &quot;Error 02.
Scanner Error. Firmware image update failed&quot;。跨多个文件的 cabinet 组只读取
其第一个文件。
退出状态：0 已安装，1 未安装（拒绝、被拒或失败），2 用法错误。

check：询问制造商的 Web 服务器（settings.xml 的 Web 节，ServerBase）发布了哪个
扫描仪固件，并打印该版本和扫描仪的版本。退出状态：0 已是最新，100 有更新的固件
发布，1 无法取得其中一个版本（未设置服务器、服务器不可达、扫描仪被拒绝）。

update：像 &apos;check&apos; 一样检查；有更新的固件发布时询问 &quot;new firmware is available,
autoinstall ?&quot;（--yes 作答），下载发布的 cabinet 并以进度条显示收到的字节，然后
像桌面程序那样安装（安装程序会先提出自己的警告）。退出状态：0 已是最新或已安装，
否则为 1。
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>查找扫描仪并显示其型号、固件和本程序版本</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">通过每种传输方式查找扫描仪（连接设置选择以太网时先试以太网），拒绝本程序不
支持的型号，读取扫描仪的设置块和校准块，并打印扫描仪型号、扫描仪固件、本程序
版本和节能时间。扫描仪缺失、不受支持或其校准块无法读取时，打印拒绝原因并以
状态 1 退出。
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>设置工厂设置页的密码</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>两次询问新的工厂密码（输入时不显示），并为桌面程序的密码框保存：1 到 31 个
字符，不含控制字符。只保存加盐的哈希值，位于 settings.xml（Factory_Interface
节，PasswordHash）；删除该值即可恢复出厂密码。不需要扫描仪。
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>在终端中对 Orvik 扫描仪进行维护操作。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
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
        <translation type="vanished">  --simulate[=PROFILE]  与内置的虚拟扫描仪通信，而不是真实扫描仪；PROFILE 是
                        ORVIK_VIRTUAL_SCANNER 的配置文本，例如
                        model=52,firmware=1.07（为空：默认扫描仪）
  --yes, -y             对每个问题回答“是”（对校准靶提示回答“确定”）；不使用时
                        从标准输入读取问题的回答，没有输入视为“否”
  --verbose             同时在标准错误上显示 USB 组件的设备行（路径、速度、
                        端点）；它们总会写入其跟踪日志
  --help, -h            显示本文本；&apos;orvik-cli help COMMAND&apos; 显示命令的说明
  --version             显示本程序版本
  --completion bash     打印命令和选项的 bash 补全脚本
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C（SIGINT）或 SIGTERM 会在校准或固件安装的下一个安全点将其停止，结果
与运行失败相同；程序随后以状态 130 或 143 退出。第二次会立即结束程序。在提问
或密码提示处，第一次就会立即结束程序，视为“否”，终端保持原样。无法写入的输出
（磁盘已满、管道已关闭）会使退出状态为 1。
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>将一页扫描为 PNG、PNM 或 TIFF 文件</translation>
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
        <translation>将扫描仪中的页面扫描到 FILE，走与 SANE 后端相同的扫描路径。FILE 以 .png、
.pnm（.ppm、.pgm、.pbm）或 .tif/.tiff 结尾，以此选择格式；只有页面完整后才会
写入。在终端上进度条按区域最多能容纳的行数统计已收到的行（页面可能提前结束）。
扫描开始前会检查 FILE（其文件夹、该处已有的内容、TIFF 的 4 GiB 上限）。被替换的
文件保留其权限和所有者。在写入图像时停止（Ctrl+C）会在 FILE 就位之前结束：旧的
FILE 保留，不会留下临时文件。

--mode        color（默认）、gray 或 lineart（1 位，低于一半灰度为黑）
--resolution  每英寸点数（默认 300），须为扫描仪提供的值：100 到 600 和 1200
              为原生，800、1600 和 2400 由 600 放大
--area        X,Y,W,H，单位 mm，自扫描仪原点起（默认：全宽，向下 279.4 mm）
--output, -o  图像文件（必需）

退出状态：整页为 0；没有扫描仪、没有纸、卡纸、传输失败或文件无法写入为 1；
命令行错误为 2；被 Ctrl-C（SIGINT）停止为 130，被 SIGTERM 停止为 143。
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>纸张定位</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>纸张末端</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>将 N 保存为电机速度并发送设置块，如同 &quot;Manual Stitch&quot; 页的 &quot;Set Motor Speed&quot;。
不施加限制（诊断接受 %1 到 %2）。属于工厂界面。
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>将 MS（%1 到 %2 毫秒）保存为进纸延迟并发送设置块，如同 &quot;Manual Stitch&quot; 页的
&quot;Set Load Delay&quot;。超出范围的值会被拒绝，不发送任何内容（退出状态 1）。属于
工厂界面。
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>将 N 保存为纸张定位或纸张末端值并发送设置块，如同 &quot;Paper Staging&quot; 页的
&quot;Set paper stage&quot; 和 &quot;Set paper end&quot;。不施加限制（诊断接受纸张定位 %1 到 %2，
纸张末端 %3 到 %4）。属于工厂界面。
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
        <translation>像主窗口的“应用”那样写入节能时间：允许范围为 %1 到 %2 分钟；超出范围的数字
会被报告，并按“应用”的方式写入（大于 %2 则为 %2，小于 %1 则保留已存的时间），
且无论如何都会开启节能。发送整个设置块，其他值保持扫描仪中的原样。设置块未完整
到达时（读取失败、过短或损坏），不写入任何内容，退出状态为 1。
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>毫秒，%1 到 %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>分钟，%1 到 %2；更大的数字设为 %2，更小的数字保留已存的时间</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>设置扫描仪的电机速度</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>设置扫描仪的进纸延迟（毫秒）</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>设置纸张定位或纸张末端值</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>设置回卷速度（slow 或 fast）</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>在扫描仪的校准块中设置回卷速度（1 慢，3 快）并发送该块，如同 &quot;Rewind speed&quot;
页；即使速度已是所选值，也会发送该块。
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>设置扫描仪的节能时间（分钟，主窗口的“应用”）</translation>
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
        <translation type="vanished">show   打印两组拼接值（600 和 1200 dpi，各有五个右/左值和五个前/后值）、
       电机速度和进纸延迟。
set    将给出的每组五个值存入该分辨率的组（省略 --dpi 时为 600 dpi）并发送
       设置块，如同 &quot;Set Stitch&quot;。只有低于所在组上限的值才会被采用：右/左在
       600 dpi 时为 %1、1200 dpi 时为 %2，前/后为 %3 和 %4；达到或超过上限的值
       报告为未采用且退出状态为 1，其余值照常发送。
auto   要求放入校准靶（回车；--yes 作答），运行扫描仪的自动拼接程序，在扫描仪
       忙时等待，最长为 settings.xml 中 Scanner/RoutineTimeLimitSeconds 设置的
       时间，然后读回含新拼接值的设置块。打印“完成”（状态 0），或在扫描仪停止
       响应、忙碌过久或无法读回该块时打印“失败”（状态 1）。

show 和 set 属于工厂界面。
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>显示或设置拼接值，或运行自动拼接</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>打印两组拼接值、电机速度和进纸延迟</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>保存拼接值并发送设置块</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>运行扫描仪的自动拼接</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>请给出 --right-left 或 --front-back，每个为五个以逗号分隔的整数</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>使用具有这些 USB 编号的扫描仪（来自 lsusb）</translation>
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
        <translation>让各程序查找 USB 厂商编号为 VID、产品编号为 PID 的扫描仪（十六进制，与 lsusb
的显示相同：&apos;Bus 001 Device 005: ID VID:PID ...&apos;）。编号写入您的设置文件
（$XDG_CONFIG_HOME/orvik/usb.conf，默认为 ~/.config/orvik/usb.conf）；其其他
行和注释保持不变。环境变量 ORVIK_USB_VID 和 ORVIK_USB_PID 仍然优先。然后在旁边
写入 udev 规则，让您无需 root 即可打开扫描仪（70-orvik-scanner.rules），并打印
该规则及安装它的命令（软件包安装的规则使用占位编号且未启用）。
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>“%1”不是 VID:PID（1 到 ffff 的两个十六进制数）</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>未给出工厂密码；未做任何更改</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>工厂密码错误；未做任何更改</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>新的工厂密码：</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>请再输入一次：</translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>未给出密码；未做任何更改</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>两次输入不一致；未做任何更改</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>无法使用设置文件夹；未做任何更改</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>工厂密码已更改。</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>密码为空；未做任何更改</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>密码框最多接受 31 个字符；未做任何更改</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>密码含有控制字符；未做任何更改</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>无法计算密码的哈希值；未做任何更改</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>密码超过 %1 字节；未做任何更改</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>相机平均值的离散度</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>接缝台阶</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>缺陷列</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>级</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>最多</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>过大</translation>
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
        <translation>dump：像 &apos;info&apos; 一样查找扫描仪，读取其设置块（块 7）和校准块（块 23），
并打印其命名字段：节能、四组拼接值、电机速度、纸张末端和纸张定位、进纸延迟、
设置版本、校准状态字和回卷速度，每个块附带其校验和结论。校验和错误的块已损坏：
其字段按读取到的样子显示并加以标记（--json：&quot;damaged&quot;: true），并且还会像
本程序一贯的那样报告（一条消息和活动日志中的一行）。有块损坏或无法读取时
退出状态为 1。不向扫描仪写入任何内容。

read：按扫描仪保存的样子读取块 ID 的 LENGTH 个字节（1 到 10485760）
（命令 112 和 150），并把原始字节写入 FILE（-o 或 --output），或在标准输出
不是终端时写到标准输出；此时消息写到标准错误。比 LENGTH 短的块会完整返回，
并附上其大小说明。以校验和结尾的完整块（3、4、7、10 到 13、23）若校验和不符，
会按读取到的样子写出并给出警告，退出状态为 1。块编号：3 和 4 为 600 dpi
校正表，7 为设置，10 和 11 为色调表，12 和 13 为 1200 dpi 校正表，23 为校准。
编号 1 会被拒绝：对读取命令而言它选择的是图像数据。不向扫描仪写入任何内容。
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
        <translation>执行“校准”按钮的流程。首先以是/否问题询问 &quot;Insert Calibration target as
shown&quot;（--yes 作答）。固件早于 1.07 的扫描仪由本程序校准：在 600 和 1200 dpi
下采集黑白图像，计算并上传校正表，约四分钟的固定等待再加上传输；更新的固件
会自行校准，本程序等待。在终端上进度条显示正在进行的步骤；否则每个步骤为一行
普通文字。以“完成”或“失败”结束。写入的每个块都会读回并比较；不回传校正表的
扫描仪无法展示它们：这些表视为已发送，并由一行文字（以及活动日志、报告的
summary.txt 和 --json 的 tables_not_compared）说明哪些未比较。

--report DIR  本程序完成校准后，写入 DIR（缺失时创建）：每种分辨率的
              calibration-600dpi.csv / -1200dpi.csv（每像素一行：相机、
              每个黑电平和增益字、饱和的平均值）和 calibration-600dpi.svg /
              -1200dpi.svg（沿扫描线逐个相机的黑电平和增益），以及
              summary.txt：每个相机中增益停在 4095 或平均值饱和的像素。
              “失败”后不写报告；会有一行说明及其原因。

退出状态：仅“完成”为 0；“失败”、取消的提问、被拒绝的扫描仪或无法写入的报告
为 1；命令行错误为 2。
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>255 处的采样 (%)</translation>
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
        <translation>以是/否问题询问 &quot;Insert Calibration target as shown&quot;（--yes 作答）；校准靶或
至少 170 mm 长的普通白纸均可。然后在 600 dpi 下扫描整条传感器线，先灰度后彩色，
在终端上显示进度条，并测量纸张前 60 mm 之后的 100 mm：每个相机和通道的平均
电平、相机平均值的离散度、四条相机接缝处的台阶（每侧 16 列）、缺陷列（与
两侧各 8 个相邻列的中位数相差超过 12 级）以及该相机处于最高码值 255 的采样
比例：在此饱和的相机过亮（某通道 99 % 的采样为 255、灰度为 75 %，或在其他
相机低于 255 的比例是它两倍时为 90 %）。以“通过”或“未通过”及各项数值结束：
离散度不超过 4 级、每个接缝台阶不超过 3、没有缺陷列且没有过亮的相机时为通过。
不是校准靶的纸张（超过 5 % 的列暗于 128 或沿纸张变化）不给出结论：
“未检查：纸张不是校准靶”。

--report DIR  写入 DIR（缺失时创建）calibration-check.csv（每列一行：位置、
              相机、灰、红、绿、蓝电平、是否缺陷）和 calibration-check.svg
              （沿扫描线的曲线，标出相机边界和缺陷列）。

退出状态：“通过”为 0；“未通过”为 1，取消的提问、被拒绝的扫描仪、失败的扫描
或不是校准靶的纸张（此时没有结论：没有 JSON 对象，原因写在标准错误）或无法
写入的报告也为 1；命令行错误为 2。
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
        <translation>读取扫描仪的设置块，并像诊断页一样按允许范围检查每个值，指出每个超出范围的值。
当设置版本不可用、有值超出范围或该块已损坏（完整到达但校验和错误）时，询问
是否运行自动校正（--yes 回答“是”）。
自动校正用修复后的值重写该块：每个拼接值 %1，节能 %2 分钟，进纸延迟 %3 ms，
电机速度、纸张末端和纸张定位仅在超出范围时复位；之后请运行校准和
&apos;stitch auto&apos;。使用 --autocorrect 时立即运行自动校正，不做检查。

每个值都通过，或自动校正后读回的块与写入的块相同时，退出状态为 0；否则为 1
（设置块无法完整读取时也为 1：此时不写入任何内容）。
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
        <translation>通过每种传输方式查找扫描仪（连接设置选择以太网时先试以太网），拒绝本程序不
支持的型号，读取扫描仪的设置块和校准块，并打印扫描仪型号、扫描仪固件、本程序
版本和节能时间，并将完整到达但校验和不符的块标记为已损坏（其值按读取到的样子
显示；--json：&quot;damaged&quot;: true）。扫描仪缺失、不受支持或其校准块无法读取时，
打印拒绝原因并以状态 1 退出。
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
        <translation>  --simulate[=PROFILE]  与内置的虚拟扫描仪通信，而不是真实扫描仪；PROFILE 是
                        ORVIK_VIRTUAL_SCANNER 的配置文本，例如
                        model=52,firmware=1.07（为空：默认扫描仪）
  --yes, -y             对每个问题回答“是”（对校准靶提示回答“确定”）；不使用时
                        从标准输入读取问题的回答，没有输入视为“否”
  --record FILE         将本次运行中 USB 组件传送的每条 escape 命令写入 FILE，
                        每条一行 JSON，供开发人员阅读或重放（扫描数据仅记录
                        长度和校验和）
  --record-scan-data    与 --record 一起使用：在 FILE 中也保留扫描图像的字节；
                        扫描的页面可能是机密的，因此这样的记录只应发送到该页面
                        本身可以去的地方
  --verbose             同时在标准错误上显示 USB 组件的设备行（路径、速度、
                        端点）；它们总会写入其跟踪日志
  --help, -h            显示本文本；&apos;orvik-cli help COMMAND&apos; 显示命令的说明
  --version             显示本程序版本
  --completion bash     打印命令和选项的 bash 补全脚本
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
        <translation>Ctrl-C（SIGINT）、SIGTERM、SIGHUP（会话断开）或 SIGQUIT 会在校准或固件安装的
下一个安全点将其停止，结果与运行失败相同；程序随后以状态 128 + 信号编号退出
（130、143、129、131）。第二次（SIGHUP 除外）会立即结束程序。在提问或密码提示
处，第一次就会立即结束程序，视为“否”，终端保持原样。无法写入的输出（磁盘已满、
管道已关闭）会使退出状态为 1。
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
        <translation>show   打印两组拼接值（600 和 1200 dpi，各有五个右/左值和五个前/后值）、
       电机速度和进纸延迟；已损坏的设置块（校验和错误）按读取到的样子显示并
       加以标记，退出状态为 1。
set    将给出的每组五个值存入该分辨率的组（省略 --dpi 时为 600 dpi）并发送
       设置块，如同 &quot;Set Stitch&quot;。只有低于所在组上限的值才会被采用：右/左在
       600 dpi 时为 %1、1200 dpi 时为 %2，前/后为 %3 和 %4；达到或超过上限的值
       报告为未采用且退出状态为 1，其余值照常发送。
auto   要求放入校准靶（回车；--yes 作答），运行扫描仪的自动拼接程序，在扫描仪
       忙时等待，最长为 settings.xml 中 Scanner/RoutineTimeLimitSeconds 设置的
       时间，然后读回含新拼接值的设置块。打印“完成”（状态 0），或在扫描仪停止
       响应、忙碌过久或无法读回该块时打印“失败”（状态 1）。

show 和 set 属于工厂界面。
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>校验和有效</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>校验和错误（已损坏：按读取原样显示数值）</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>设置块（块 %1，%2 字节）：</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>校准块（块 %1，%2 字节）：</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>状态字 0 至 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>状态字 8 和 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>扫描仪未返回块 %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>块 %1：扫描仪返回了 %3 字节中的 %2 字节</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>块 %1：校验和错误：字节按读取原样写入，但不是有效的块</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>块 %1：已将 %2 字节写入 %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>不会将原始字节写到终端；请指定 %1 或重定向输出</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>未写入校准报告：校准失败（%1）</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>无校准报告：扫描仪已自行校准</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>无校准报告：未测量任何表</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>校准报告位于 %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>在校准靶提示处已取消</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>检查报告位于 %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 大于 %2 字节（最大的块或图像）</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1：%2 字节</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>块校验和</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>图像校验和</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>以有效的块校验和结尾：%1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 须与 %2 一起使用</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>已被 %1 停止</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>已被信号停止</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>读回的块与写入的块不同。</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>设置块已损坏：其校验和错误。自动校正可修复它。</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>本工具无法检查此设置版本。</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>超出范围：%1 = %2（允许 %3 至 %4）</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>未做任何更改。</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>已发布的固件</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>未知：%1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>扫描仪固件</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>未知：无法读取设备信息</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>扫描仪固件已是最新版本。</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>已发布更新的固件。</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>无法为下载创建临时文件。</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>图像在横向上没有像素</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>该区域可产生 %1 字节图像，超过 TIFF 文件的容量（%2）；请选择更短的区域，或改用 PNG 或 PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>该区域可产生的行数超过 PNG 文件的容量</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>扫描仪未传送任何行</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>无法写入标准输出</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>意外错误</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1：%2；未做任何更改</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 会覆盖正在回放的记录</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>生成一个包含版本、块、日志和记录的归档，以发送给开发人员</translation>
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
        <translation>像 &apos;info&apos; 一样查找扫描仪，读取其块 7 和块 23，并写入一个归档（tar.gz），其中包含：
工具和扫描仪的版本与标识、两个块的原始数据和解码内容、设置检查（不带自动校正的范
围检查）、活动日志、USB 组件的跟踪日志、USB 端口设置和连接设置、用 --record 生成
的最近三个转义记录，以及列出每个文件的 README。不会向扫描仪写入任何内容；即使没
有扫描仪应答也会生成报告。归档不含任何密码；用 --record-scan-data 生成的记录包含
扫描的图像。

--output, -o  归档文件（默认：当前目录下的 orvik-report-YYYYMMDD-HHMMSS.tar.gz，UTC）
--json        以 JSON 在标准输出上列出归档的内容
退出状态：0 已写入，1 无法写入归档，2 用法错误。
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>报告已写入 %1（%2 个文件）</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 必须在 1 到 100000 dpi 之间，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 需要以毫米为单位的 X,Y,W,H，而不是“%2”</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>名称必须以 %1、%2 或 %3 结尾</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>扫描仪中没有纸张</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>卡纸（扫描已中止）</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>扫描区域或分辨率对该扫描仪无效</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>扫描仪未传送数据（传输失败）</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>未写入 %1</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 在 %3 dpi 下横向不含一个完整像素（一个像素为 %4 毫米）</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 在 %3 dpi 下纵向不含一个完整像素（一个像素为 %4 毫米）</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>无法写入图像：%1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1：%2 x %3 像素，%4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>未采用：%1 %2 = %3（数值必须小于 %4）</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>正在完成固件安装；之后停止</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>没有用于设置文件的文件夹（是否设置了 HOME？）</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>无法读取 %1：%2；未做任何更改</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>无法写入 %1：%2；未做任何更改</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>已将这些 ID 的 udev 规则写入 %1：</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>要在不使用 root 的情况下打开扫描仪，请安装它：</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>然后拔下扫描仪并重新插上。</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>校正表已发送但未比较：扫描仪不返回块 %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>校正表已发送但未比较：扫描仪不返回块 %1</translation>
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
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>设置扫描图像的分辨率。800、1600 和 2400 dpi 由 600 dpi 扫描放大得到，并非以该分辨率扫描。</translation>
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
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>扫描区域左上角的 y 位置。下边缘（br-y，scanimage -y）给出区域的全部行，纸张提前结束时其下方为白色；打开长度检测时，扫描改为在纸张末端结束。</translation>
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
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>扫描区域右下角的 y 位置：扫描给出区域的全部行，纸张提前结束时其下方为白色。打开长度检测时不使用。</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>长度检测</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>从区域顶部扫描到纸张末端，无论纸张多长（最长 10 米）；行数要到结束时才能知道（scanimage 的 png、jpeg 和 pdf 需要事先知道：请使用 pnm 或 tiff）。</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>在插入校准目标后校准扫描仪，与实用程序的“校准”按钮相同。需要几分钟（约 5 分钟；扫描仪自行校准时最长 10 分钟），期间扫描程序等待；每一步都写入后端日志（SANE_DEBUG_ORVIK=1）。</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>扫描仪是否保存有完整的校准（其校准记录，即上次校准留下的状态）。</translation>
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
