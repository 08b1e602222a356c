<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>Sobre os utilitários Orvik</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Utilitários Orvik</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Utilitário de manutenção para scanners Orvik</translation>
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
        <translation>Inserir alvo</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Insira o alvo de calibração conforme mostrado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>Verificação da calibração a 600 dpi</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>Nível de cinza</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>Níveis de cor</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>Colunas defeituosas: %1 (no máximo %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>Dispersão das médias das câmeras: %1 níveis (no máximo %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>Maior degrau na emenda: %1 níveis (no máximo %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>Verificação da calibração</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprovada</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprovada</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>Pasta para o relatório da verificação</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Não foi possível gravar o relatório: %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>Relatório de calibração</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>Pasta para o relatório de calibração</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>Não foi possível gravar o relatório: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>canal %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>câmera %1: %2 pixels, %3 com ganho 4095, %4 saturados</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>câmera %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Nível de preto</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>Ganho (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>Junção automática</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>Executar diagnóstico</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>Interface de fábrica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>Junção</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>Direita/Esquerda</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>Frente/Verso</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>Definir junção</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>Desfazer junção</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>Definir velocidade do motor</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>Atraso de carga</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>Definir atraso</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>Definir posição do papel</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>Definir fim do papel</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Utilitários Orvik</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>Modelo do scanner</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>Firmware do scanner</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilitários</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>Economia de energia</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>Tempo de espera (min)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Ajuda &amp;online</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">Digite um número inteiro entre %1 e %2.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>Digitalizar o alvo novamente e medir quão uniforme ficou a calibração</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>Atualizar o firmware do scanner a partir de arquivo</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>Velocidade de retorno</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>Interface do usuário</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>nenhum scanner</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">Gravando o tempo de economia de energia</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>Erro 101 - Falha de comunicação com o scanner</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>Erro 102 - Falha de comunicação com o scanner</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>Transferindo o firmware</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>Transferindo o firmware</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>Não desligue</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>Não abra o scanner</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>Novo firmware disponível, instalar automaticamente?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation>Mostrar o relatório de calibração (nível de preto e ganho ao longo da linha)?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>Preparando o scanner</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>Cor, referência de preto, 600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>Cor, referência de branco, 600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>Tons de cinza, referência de preto, 600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>Tons de cinza, referência de branco, 600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>Cor, referência de preto, 1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>Cor, referência de branco, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>Tons de cinza, referência de preto, 1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>Tons de cinza, referência de branco, 1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>Enviando as tabelas de correção</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>Autocalibração do scanner</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>Gravando o estado da calibração</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>Junção automática</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation type="vanished">não foi possível gravar os dados recebidos</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>Baixando o firmware</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>Não foi possível baixar o firmware: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>Gravando o bloco de configurações</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>Gravando o bloco de calibração</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>o firmware só é baixado por https; settings.xml, seção Web, ServerBase é </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>Sem verificação: a folha é curta demais (são necessários pelo menos 170 mm)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>Sem verificação: não há folha no scanner</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>Sem verificação: o scanner interrompeu a digitalização</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>Sem verificação: interrompida</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>Sem verificação: o scanner não entregou os dados</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>Verificando a calibração: digitalização em cinza</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>Verificando a calibração: digitalização em cores</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>Verificar a calibração agora (digitalizar o alvo novamente e medi-lo)?</translation>
    </message>
    <message>
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>A resposta tem mais de 4096 caracteres e não será aceita.</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Digite um número inteiro entre %1 e %2.</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>Modo de digitalização</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>Seleciona o modo de digitalização (por ex., traço, tons de cinza ou cor).</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>Resolução de digitalização</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image.</source>
        <translation>Define a resolução da imagem digitalizada.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>Solicita uma digitalização com qualidade de pré-visualização.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>Superior esquerdo x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>Posição x do canto superior esquerdo da área de digitalização.</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>Superior esquerdo y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The area gives exactly its lines, white below a sheet that ends earlier; a bottom at the largest value (scanimage: -y 10000) scans to the end of the sheet instead, whose length is then known only when it ends (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Posição y do canto superior esquerdo da área de digitalização. A área fornece exatamente as suas linhas, brancas abaixo de uma folha que termina antes; uma borda inferior no maior valor (scanimage: -y 10000) digitaliza até o fim da folha, cujo comprimento só é conhecido quando ela termina (png, jpeg e pdf do scanimage precisam dele antes: use pnm ou tiff).</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>Inferior direito x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>Posição x do canto inferior direito da área de digitalização.</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>Inferior direito y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area. The largest value (10000 mm) scans to the end of the sheet, whose length is then known only when it ends; any smaller value gives exactly the area&apos;s lines, white below a sheet that ends earlier.</source>
        <translation>Posição y do canto inferior direito da área de digitalização. O maior valor (10000 mm) digitaliza até o fim da folha, cujo comprimento só é conhecido quando ela termina; qualquer valor menor fornece exatamente as linhas da área, brancas abaixo de uma folha que termina antes.</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>Centralizar a área</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>Coloca a largura da área de digitalização (br-x menos tl-x) na linha central do caminho do papel, onde fica uma folha centralizada; tl-x então define apenas a largura.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does; takes minutes.</source>
        <translation>Calibra o scanner com o alvo de calibração inserido, como faz o botão Calibrar do utilitário; leva alguns minutos.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>&amp;Sobre os utilitários Orvik...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>Velocidade de retorno</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>Erro 13. Dados corrompidos</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>Erro 02. Erro do scanner. Falha na atualização da imagem do firmware</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>Durante a operação a seguir, não desligue nem abra o scanner e não remova o cabo USB; ela pode levar até 2 minutos. Deseja continuar?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>Nenhum scanner - ligue o scanner e reinicie, ou altere as configurações de comunicação e reinicie </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Scanner Orvik não detectado - ligue o scanner e reinicie o software</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>Desligue e ligue novamente o scanner e reinicie o software</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>Junção manual</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>Instalação de firmware</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>Posicionamento do papel</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>Diagnóstico aprovado</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>Código de erro 101 - Deseja executar a correção automática?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>Diagnóstico concluído - execute agora a normalização e a junção automática</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>Erro 100 - Falha de leitura USB - conecte o scanner a outra porta USB</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>Falhou - não foi possível verificar a gravação: o scanner não devolveu o bloco</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>Falhou - o estado de calibração do scanner é desconhecido: execute a calibração novamente</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>O scanner contém uma mistura de imagens de firmware antigas e novas - execute a mesma instalação novamente antes de desligar o scanner</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>o scanner está sendo usado por outro programa</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>Insira o alvo de calibração conforme mostrado</translation>
    </message>
</context>
</TS>
