<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>Orvik ユーティリティのバージョン情報</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Orvik ユーティリティ</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Orvik スキャナー用サービス ユーティリティ</translation>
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
        <translation>ターゲットのセット</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>図のようにキャリブレーション ターゲットをセットしてください</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>600 dpi でのキャリブレーション確認</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>グレーレベル</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>カラーレベル</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>欠陥列: %1 (最大 %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>カメラ平均値のばらつき: %1 レベル (最大 %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>最大の継ぎ目の段差: %1 レベル (最大 %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>キャリブレーション確認</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>確認レポートのフォルダー</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>キャリブレーション レポート</translation>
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
        <translation>キャリブレーション レポートの保存先フォルダー</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>カメラ %1: %2 ピクセル、ゲイン 4095: %3、クリップ: %4</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>ゲイン (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>自動スティッチ</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>診断を実行</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>工場インターフェイス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>スティッチ</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>右/左</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>表/裏</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>スティッチを設定</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>スティッチ解除</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>モーター速度</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>モーター速度を設定</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>給紙遅延</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>遅延を設定</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>用紙位置を設定</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>用紙終端を設定</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Orvik ユーティリティ</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>スキャナー モデル</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>省電力</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>省電力タイマー (分)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>オンライン ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>ターゲットを再度スキャンし、キャリブレーションの均一さを測定します</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>ファイルからスキャナーのファームウェアを更新</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>逆送り速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>ユーザー インターフェイス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>スキャナーなし</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">省電力時間を保存しています</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>エラー 101 - スキャナーとの通信に失敗しました</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>エラー 102 - スキャナーとの通信に失敗しました</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>ファームウェアを転送中</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>ファームウェアを転送中</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>電源を切らないでください</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>スキャナーを開けないでください</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>新しいファームウェアがあります。自動インストールしますか?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation>キャリブレーション レポート (ライン全体の黒レベルとゲイン) を表示しますか?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>スキャナーを準備しています</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>カラー黒基準、600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>カラー白基準、600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>グレー黒基準、600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>グレー白基準、600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>カラー黒基準、1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>カラー白基準、1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>グレー黒基準、1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>グレー白基準、1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>補正テーブルをアップロードしています</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>スキャナーの自己キャリブレーション</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>キャリブレーション状態を記録しています</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>自動スティッチ</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation type="vanished">受信したデータを保存できませんでした</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>ファームウェアをダウンロードしています</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>ファームウェアをダウンロードできませんでした: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>設定ブロックを保存しています</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>キャリブレーション ブロックを保存しています</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>ファームウェアは https でのみダウンロードされます。settings.xml、Web セクション、ServerBase の値: </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>確認なし: 用紙が短すぎます (170 mm 以上必要です)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>確認なし: スキャナーに用紙がありません</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>確認なし: スキャナーがスキャンを中止しました</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>確認なし: 停止しました</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>確認なし: スキャナーがスキャンデータを送りませんでした</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>キャリブレーション確認中: グレースキャン</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>キャリブレーション確認中: カラースキャン</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>今すぐキャリブレーションを確認しますか (ターゲットを再度スキャンして測定します)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>回答が 4096 文字を超えているため、受け付けられません。</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>スキャン モード</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>スキャン モードを選択します (例: 線画、グレースケール、カラー)。</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>スキャン解像度</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image.</source>
        <translation>スキャンする画像の解像度を設定します。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>プレビュー品質のスキャンを要求します。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>左上 x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>スキャン範囲の左上の x 位置です。</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>左上 y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>スキャン範囲の左上の y 位置です。範囲はちょうどその行数を返し、早く終わる用紙の下は白になります。下端を最大値 (scanimage: -y 10000) にすると用紙の終わりまでスキャンし、その長さは終わったときに初めてわかります (scanimage の png、jpeg、pdf は事前に必要とするため、pnm または tiff を使用してください)。</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>右下 x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>スキャン範囲の右下の x 位置です。</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>右下 y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>スキャン範囲の右下の y 位置です。最大値 (10000 mm) は用紙の終わりまでスキャンし、その長さは終わったときに初めてわかります。それより小さい値では範囲の行数をちょうど返し、早く終わる用紙の下は白になります。</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>範囲を中央に置く</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>スキャン範囲の幅 (br-x − tl-x) を、中央に置いた用紙がある用紙経路の中心線上に置きます。tl-x は幅だけを決めます。</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>キャリブレーション ターゲットをセットした状態で、ユーティリティのキャリブレーション ボタンと同じようにスキャナーをキャリブレーションします。数分かかります。</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>Orvik ユーティリティのバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>逆送り速度</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>エラー 13。データが破損しています</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>エラー 02。スキャナー エラー。ファームウェア イメージの更新に失敗しました</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>この後の処理中は、スキャナーの電源を切ったり、スキャナーを開けたり、USB ケーブルを抜いたりしないでください。完了まで最大 2 分かかることがあります。続行しますか?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>スキャナーがありません - スキャナーの電源を入れて再起動するか、通信設定を変更して再起動してください </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Orvik スキャナーが検出されません - スキャナーの電源を入れてソフトウェアを再起動してください</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>スキャナーの電源を入れ直し、ソフトウェアを再起動してください</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>手動スティッチ</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>ファームウェアのインストール</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>用紙待機位置</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>診断に合格しました</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>エラー コード 101 - 自動補正を実行しますか?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>診断が完了しました - 続けて正規化と自動スティッチを実行してください</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>エラー 100 - USB 読み取りエラー - スキャナーを別の USB ポートに接続してください</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>失敗 - 書き込みを確認できませんでした: スキャナーがブロックを返しませんでした</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>失敗 - スキャナーのキャリブレーション状態が不明です: キャリブレーションをもう一度実行してください</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>スキャナーに新旧のファームウェアイメージが混在しています - スキャナーの電源を切る前に同じインストールをもう一度実行してください</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>スキャナーは別のプログラムで使用中です</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>図のようにキャリブレーション ターゲットをセットしてください</translation>
    </message>
</context>
</TS>
