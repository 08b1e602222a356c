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
    <message>
        <source>Calibration report...</source>
        <translation>Relatório da calibração...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>O relatório foi salvo em %1.</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>câmera %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>Câmeras claras demais (cortadas em 255): nenhuma</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>Câmeras claras demais (cortadas em 255): %1</translation>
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
    <message>
        <source>The report was saved in %1.</source>
        <translation>O relatório foi salvo em %1.</translation>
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
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1, câmera %2, %3 dpi</translation>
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
    <message>
        <source>Paper stage</source>
        <translation>Posição de espera do papel</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Fim do papel</translation>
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
    <message>
        <source>Utilities version</source>
        <translation>Versão dos utilitários</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>&amp;Gravar o tráfego USB em um arquivo...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>Gravar o tráfego USB com os &amp;dados digitalizados em um arquivo...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>&amp;Parar a gravação</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>Criar um &amp;relatório de serviço...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>gravando o tráfego USB em %1</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>Gravar o tráfego USB com os dados digitalizados: uma página digitalizada pode ser confidencial; envie esta gravação somente para onde a página pode ir</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>Gravar o tráfego USB em um arquivo (dados digitalizados apenas por tamanho e soma de verificação)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>Não é possível gravar o registro em %1: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>Somente um scanner em USB pode ser gravado: este é acessado pela rede.</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>Criar um relatório de serviço</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>Não é possível gravar o relatório de serviço em %1: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>O relatório de serviço foi gravado em %1 (%2 arquivos).</translation>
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
    <message>
        <source>Firmware file</source>
        <translation>Arquivo de firmware</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>Escolher o arquivo de firmware</translation>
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
        <translation type="vanished">Mostrar o relatório de calibração (nível de preto e ganho ao longo da linha)?</translation>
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
        <translation>não foi possível gravar os dados recebidos</translation>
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
    <message>
        <source>Scanning</source>
        <translation>Digitalizando</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>não foi possível ler a versão do firmware do scanner</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>não foi possível ler o bloco de calibração</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>uma solicitação ao scanner falhou</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>uma captura do alvo de calibração voltou incompleta</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>uma captura do alvo de calibração era implausível (branco não claramente acima do preto em uma câmera)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>um bloco gravado no scanner não foi lido de volta como foi enviado</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>o scanner não iniciou sua autocalibração</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>o scanner parou de responder</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>o scanner ainda estava ocupado quando o tempo limite se esgotou</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>a calibração foi interrompida</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>o bloco de calibração foi gravado, mas a gravação não pôde ser verificada</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>não foi possível gravar o bloco de calibração: o estado de calibração do scanner é desconhecido</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>o scanner não iniciou sua junção automática</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>Aguardando o scanner</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>Sem verificação: a folha não é o alvo de calibração</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>O bloco de configurações lido do scanner está danificado (sua soma de verificação está errada): execute primeiro o diagnóstico com correção automática</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>Falhou - o bloco lido de volta do scanner não é o bloco enviado</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>Bloco de configurações danificado (soma de verificação errada): valores mostrados como lidos - execute o diagnóstico com correção automática</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>Bloco de calibração danificado (soma de verificação errada): calibre o scanner para repará-lo</translation>
    </message>
    <message>
        <source>the HTTP client could not be started</source>
        <translation>não foi possível iniciar o cliente HTTP</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>o arquivo CA %1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>o arquivo CA %1: maior que %2 bytes</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>o arquivo CA %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>interrompido a pedido</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>o servidor anunciou %1 bytes, mais que os %2 aceitos</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>a resposta do servidor não é um arquivo cabinet</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>o servidor respondeu com o status %1</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>o arquivo cabinet tem %1 bytes, mais que os %2 aceitos</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>há mais dados após o fim do arquivo cabinet de %1 bytes</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>o arquivo cabinet termina após %1 de seus %2 bytes</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>nenhum servidor web está definido</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>o texto de versão publicado não é uma versão</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>o arquivo cabinet é maior que os %1 bytes aceitos</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>A senha de fábrica gravada no arquivo de configurações %1 está danificada; defina uma nova.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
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
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>mostrar os blocos de configuração e de calibração do scanner, ou ler qualquer bloco em bruto</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>os campos nomeados dos blocos 7 e 23</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>os bytes brutos de qualquer bloco</translation>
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
        <translation type="vanished">dump: encontra o scanner como &apos;info&apos;, lê seu bloco de configuração (bloco 7) e seu
bloco de calibração (bloco 23) e mostra seus campos nomeados: economia de energia,
os quatro conjuntos de emenda, velocidade do motor, fim e posição do papel, atraso
de carga, versão da configuração, as palavras de estado da calibração e a
velocidade de rebobinagem, cada bloco com o veredito de sua soma de verificação. Um
bloco com soma errada também é informado como o programa sempre faz (uma mensagem e
uma linha no registro de atividades). Não grava nada no scanner.

read: lê LENGTH bytes (1 a 10485760) do bloco ID como o scanner o guarda (comandos
112 e 150) e grava os bytes brutos em FILE (-o ou --output), ou na saída padrão
quando ela não é um terminal; as mensagens vão então para a saída de erro. Um bloco
menor que LENGTH volta inteiro, com uma nota sobre seu tamanho. Ids de bloco: 3 e
4 as tabelas de correção de 600 dpi, 7 configuração, 10 e 11 as tabelas de tons,
12 e 13 as tabelas de correção de 1200 dpi, 23 calibração. O id 1 é recusado: para
o comando de leitura ele seleciona dados de imagem. Não grava nada no scanner.
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>o id do bloco deve ser um número de 0 a 2147483647</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>o comprimento deve ser um número de bytes de 1 a %1</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>o bloco 1 não pode ser lido: para o comando de leitura (150) o id 1 seleciona os dados de imagem de uma digitalização, não um bloco guardado</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>calibrar o scanner (o botão Calibrar), opcionalmente com um relatório</translation>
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
        <translation type="vanished">Executa a sequência do botão Calibrar. Primeiro pergunta &quot;Insert Calibration target
as shown&quot; como pergunta sim/não (--yes a responde). Scanners com firmware anterior
a 1.07 são calibrados pelo programa: capturas em preto e branco a 600 e 1200 dpi,
tabelas de correção calculadas e enviadas, cerca de quatro minutos de esperas fixas
mais as transferências; firmware mais novo se calibra sozinho enquanto o programa
espera. Num terminal uma barra de progresso mostra a etapa em curso; caso contrário
cada etapa é uma linha simples. Termina com &quot;Concluído&quot; ou &quot;Falhou&quot;.

--report DIR  após uma calibração completa pelo programa, grava em DIR (criada se
              faltar) por resolução calibration-600dpi.csv / -1200dpi.csv (uma
              linha por pixel: câmera, cada palavra de preto e de ganho, médias
              saturadas) e calibration-600dpi.svg / -1200dpi.svg (nível de preto e
              ganho ao longo da linha, câmera por câmera), e summary.txt: por
              câmera os pixels cujo ganho terminou em 4095 ou cuja média saturou.
              Após &quot;Falhou&quot; nenhum relatório é gravado; uma linha diz isso e por
              quê.

Código de saída 0 só para &quot;Concluído&quot;; 1 para &quot;Falhou&quot;, uma pergunta cancelada, um
scanner recusado ou um relatório que não pôde ser gravado; 2 para uma linha de
comando errada.
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>médias das câmeras (níveis)</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>câmera %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>digitalizar o alvo de novo e medir quão uniforme ficou a calibração</translation>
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
        <translation type="vanished">Pergunta &quot;Insert Calibration target as shown&quot; como pergunta sim/não (--yes a
responde); serve o alvo de calibração ou uma folha branca lisa de pelo menos
170 mm. Depois a digitaliza a 600 dpi em toda a linha do sensor, em cinza e depois
em cores, com uma barra de progresso num terminal, e mede 100 mm da folha após seus
primeiros 60 mm: por câmera e canal o nível médio, a dispersão das médias das
câmeras, o degrau em cada uma das quatro emendas de câmeras (16 colunas de cada
lado) e as colunas defeituosas (mais de 12 níveis da mediana de suas 8 vizinhas de
cada lado). Termina com &quot;Aprovado&quot; ou &quot;Reprovado&quot; e os valores: aprovado quando a
dispersão é de no máximo 4 níveis, cada degrau no máximo 3 e nenhuma coluna
defeituosa.

--report DIR  grava em DIR (criada se faltar) calibration-check.csv (uma linha por
              coluna: sua posição, câmera, nível de cinza, vermelho, verde e azul,
              se é defeituosa) e calibration-check.svg (o perfil ao longo da linha
              com os limites das câmeras e as colunas defeituosas marcadas).

Código de saída 0 para &quot;Aprovado&quot;; 1 para &quot;Reprovado&quot;, e também para uma pergunta
cancelada, um scanner recusado, uma digitalização que falhou (sem veredito então:
sem objeto JSON, o motivo na saída de erro) ou um relatório que não pôde ser
gravado; 2 para uma linha de comando errada.
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>mostrar as somas de verificação de bloco e de imagem de arquivos</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>Mostra, para cada arquivo, suas somas de verificação de bloco e de imagem como
aparecem numa carga (byte mais significativo primeiro) e se o arquivo termina numa
soma de bloco válida, como deve um bloco de configuração lido do scanner. Não
precisa de scanner.

Um arquivo que não pode ser lido (uma pasta, um dispositivo, um pipe, um arquivo
maior que 10485760 bytes) recebe uma linha na saída de erro; os outros são
mostrados mesmo assim, e o código de saída é então 1.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>%1 não aceita nada depois dele</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 precisa do shell: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>informe um comando</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 aceita um comando, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>não há comando %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>Experimente &apos;%1&apos; para mais informações.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 deve ser %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 deve ser um número inteiro %2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 deve ser um número inteiro de -2147483648 a 2147483647, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>informe um de: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>não há subcomando %1 (existem %2)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi dado duas vezes</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 não pode estar vazio</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>Subcomandos:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>Pede primeiro a senha de fábrica (não mostrada ao digitar); --password-stdin a lê
da primeira linha da entrada padrão. Uma senha errada não muda nada e sai com o
código 1.
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json mostra o resultado como um objeto JSON na saída padrão (suas chaves estão
no manual); mensagens e perguntas vão então para a saída de erro. Um comando que
falha antes de ter um resultado não mostra objeto e sai com seu código habitual.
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
        <translation type="vanished">Lê o bloco de configuração do scanner e confere cada valor com sua faixa aceita,
como a página de diagnóstico, nomeando cada valor fora da faixa. Quando a versão da
configuração é inutilizável ou um valor está fora da faixa, pergunta se deve
executar a autocorreção (--yes responde Sim). A autocorreção regrava o bloco com
valores reparados: cada valor de emenda %1, economia de energia %2 minutos, atraso
de carga %3 ms, e velocidade do motor, fim e posição do papel restaurados só quando
fora da faixa; depois execute a calibração e &apos;stitch auto&apos;. Com --autocorrect a
autocorreção roda na hora, sem a verificação.

Código de saída 0 quando cada valor passou ou o bloco lido de volta após a
autocorreção é o bloco gravado; 1 caso contrário (também quando o bloco de
configuração não pôde ser lido inteiro: nada é gravado então).
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>verificar a configuração guardada do scanner e oferecer a autocorreção</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>instalar firmware do scanner a partir de um arquivo cabinet ou do servidor web do fabricante</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>instalar firmware do scanner a partir de um cabinet no disco</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>mostrar o firmware que o servidor web do fabricante publica e o do scanner</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>baixar e instalar firmware mais novo do servidor web do fabricante</translation>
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
        <translation>install: encontra o scanner como &apos;info&apos;, faz o aviso de firmware (mensagem 105)
como pergunta sim/não (--yes o responde), depois confere o descritor do cabinet e
as duas imagens com a soma de arquivo e as grava como blocos 1 e 2, esperando 40 s
após o primeiro e 30 s após o segundo (não desligue nem desconecte o scanner
nesse meio-tempo). Termina com a mensagem que o programa mostra: &quot;Please power
cycle scanner and restart software&quot; quando pronto, &quot;Error 13. Data corrupt&quot; para um
cabinet ausente, danificado ou incompleto (nada é enviado então), &quot;Error 02.
Scanner Error. Firmware image update failed&quot; para uma imagem que não confere com
seu descritor ou uma transferência que o scanner recusou. Um conjunto de cabinets
em vários arquivos é lido só do primeiro arquivo.
Código de saída: 0 instalado, 1 não instalado (recusado, rejeitado ou falhou),
2 uso.

check: pergunta ao servidor web do fabricante (settings.xml, seção Web, ServerBase)
qual firmware ele publica, e mostra essa versão e a do scanner. Código de saída:
0 atualizado, 100 há firmware mais novo publicado, 1 quando alguma das versões não
pode ser obtida (sem servidor, servidor inacessível, scanner recusado).

update: verifica como &apos;check&apos;; quando há firmware mais novo publicado, pergunta &quot;new
firmware is available, autoinstall ?&quot; (--yes o responde), baixa o cabinet
publicado com uma barra de progresso dos bytes recebidos e o instala como o
programa de desktop (o instalador faz antes seu próprio aviso). Código de saída:
0 atualizado ou instalado, 1 caso contrário.
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>encontrar o scanner e mostrar seu modelo, firmware e a versão do programa</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">Procura o scanner em cada transporte (Ethernet primeiro quando a configuração de
conexão o escolhe), recusa um modelo que o programa não suporta, lê os blocos de
configuração e de calibração do scanner e mostra o modelo do scanner, o firmware do
scanner, a versão do programa e o tempo de economia de energia. Quando o scanner
falta, não é suportado ou seu bloco de calibração não pode ser lido, mostra a
recusa e sai com o código 1.
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>definir a senha da folha de configuração de fábrica</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>Pede duas vezes uma nova senha de fábrica (não mostrada ao digitar) e a guarda
para o campo de senha do programa de desktop: 1 a 31 caracteres, sem caracteres de
controle. Só um hash com sal é guardado, em settings.xml (seção Factory_Interface,
PasswordHash); remova esse valor para voltar à senha de fornecimento. Não precisa
de scanner.
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>Operações de serviço num scanner Orvik a partir de um terminal.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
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
        <translation type="vanished">  --simulate[=PROFILE]  falar com o scanner virtual embutido em vez de um real;
                        PROFILE é o texto de perfil de ORVIK_VIRTUAL_SCANNER, por
                        exemplo model=52,firmware=1.07 (vazio: o scanner padrão)
  --yes, -y             responder Sim a toda pergunta (e OK ao pedido do alvo); sem
                        ela as perguntas são lidas da entrada padrão, e nenhuma
                        entrada conta como Não
  --verbose             mostrar também as linhas de dispositivo do componente USB
                        (caminho, velocidade, endpoints) na saída de erro; elas
                        estão sempre no seu rastro
  --help, -h            mostrar este texto; &apos;orvik-cli help COMMAND&apos; mostra o de um
                        comando
  --version             mostrar a versão do programa
  --completion bash     mostrar o script de completação bash dos comandos e opções
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C (SIGINT) ou SIGTERM para uma calibração ou uma instalação de firmware no
seu próximo ponto seguro, com o resultado de uma execução falha; o programa sai
então com o código 130 ou 143. Um segundo encerra o programa na hora. Numa pergunta
ou no pedido de senha o primeiro já o encerra na hora, como um Não, com o terminal
como estava. Uma saída que não pode ser gravada (um disco cheio, um pipe fechado)
dá o código de saída 1.
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>digitalizar uma página para um arquivo PNG, PNM ou TIFF</translation>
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
        <translation>Digitaliza a página no scanner para FILE, pelo mesmo caminho do backend SANE. FILE
termina em .png, .pnm (.ppm, .pgm, .pbm) ou .tif/.tiff, o que escolhe o formato; só
é gravado quando a página está inteira. Num terminal uma barra de progresso conta
as linhas recebidas contra o máximo que a área comporta (a página pode acabar
antes).
FILE é verificado antes de a digitalização começar (sua pasta, o que há lá, os
4 GiB de um TIFF). Um arquivo substituído mantém modo e dono. Uma parada (Ctrl+C)
enquanto a imagem é gravada termina antes de FILE ser posto no lugar: o FILE antigo
fica, nenhum arquivo temporário sobra.

--mode        color (padrão), gray ou lineart (1 bit, preto abaixo de meio cinza)
--resolution  pontos por polegada (padrão 300), uma que o scanner oferece: 100 a 600
              e 1200 nativas, 800, 1600 e 2400 ampliadas de 600
--area        X,Y,W,H em mm a partir da origem do scanner (padrão: toda a largura e
              279,4 mm para baixo)
--output, -o  o arquivo de imagem (obrigatório)

Código de saída 0 para uma página inteira; 1 para nenhum scanner, sem papel, um
atolamento, uma transferência falha ou um arquivo que não pôde ser gravado; 2 para
uma linha de comando errada; 130 quando parado por Ctrl-C (SIGINT), 143 por
SIGTERM.
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>Posição do papel</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>Fim do papel</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>Guarda N como velocidade do motor e envia o bloco de configuração, como faz &quot;Set
Motor Speed&quot; da página &quot;Manual Stitch&quot;. Nenhum limite é aplicado (o diagnóstico
aceita %1 a %2). Pertence à interface de fábrica.
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>Guarda MS (%1 a %2 milissegundos) como atraso de carga e envia o bloco de
configuração, como faz &quot;Set Load Delay&quot; da página &quot;Manual Stitch&quot;. Um valor fora da
faixa é recusado sem nada enviado (código de saída 1). Pertence à interface de
fábrica.
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>Guarda N como posição ou fim do papel e envia o bloco de configuração, como fazem
&quot;Set paper stage&quot; e &quot;Set paper end&quot; da página &quot;Paper Staging&quot;. Nenhum limite é
aplicado (o diagnóstico aceita uma posição de %1 a %2 e um fim de %3 a %4).
Pertence à interface de fábrica.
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
        <translation>Grava o tempo de economia de energia como Aplicar da janela principal: a faixa
aceita é de %1 a %2 minutos; um número fora dela é informado e gravado como Aplicar
o grava (acima de %2 vira %2, abaixo de %1 mantém o tempo guardado), e a economia
de energia é ligada em todo caso. O bloco de configuração inteiro é enviado, com os
outros valores como o scanner os guarda. Quando o bloco de configuração não chegou
inteiro (uma leitura falha, curta ou corrompida), nada é gravado e o código de
saída é 1.
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>de milissegundos de %1 a %2</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>de minutos de %1 a %2 (um número maior define %2, um menor mantém o tempo guardado)</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>definir a velocidade do motor do scanner</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>definir o atraso de carga do scanner em milissegundos</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>definir a posição ou o fim do papel</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>definir a velocidade de rebobinagem (slow ou fast)</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>Define a velocidade de rebobinagem no bloco de calibração do scanner (1 lenta,
3 rápida) e envia o bloco, como a página &quot;Rewind speed&quot;; o bloco é enviado também
quando a velocidade já era a escolhida.
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>definir o tempo de economia de energia do scanner em minutos (Aplicar da janela principal)</translation>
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
        <translation type="vanished">show   mostra os dois conjuntos de emenda (600 e 1200 dpi, cinco valores
       Direita/Esquerda e cinco Frente/Trás cada), a velocidade do motor e o atraso
       de carga.
set    guarda os cinco valores de cada grupo dado no conjunto da resolução (600 dpi
       quando --dpi falta) e envia o bloco de configuração, como &quot;Set Stitch&quot;. Um
       valor só é aceito abaixo do limite do seu conjunto: Direita/Esquerda %1 a
       600 dpi e %2 a 1200 dpi, Frente/Trás %3 e %4; valores iguais ou acima são
       informados como não aceitos e o código de saída é 1, os outros são enviados
       mesmo assim.
auto   pede o alvo de calibração (Enter; --yes o responde) e executa a rotina de
       emenda automática do scanner, esperando enquanto o scanner está ocupado, no
       máximo o tempo definido em Scanner/RoutineTimeLimitSeconds em settings.xml,
       e depois lê de volta o bloco de configuração com os novos valores. Mostra
       &quot;Concluído&quot; (código 0), ou &quot;Falhou&quot; (código 1) quando o scanner parou de
       responder, ficou ocupado tempo demais ou o bloco não pôde ser lido de volta.

show e set pertencem à interface de fábrica.
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>mostrar ou definir os valores de emenda, ou executar a emenda automática</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>mostrar os dois conjuntos de emenda, a velocidade do motor e o atraso de carga</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>guardar valores de emenda e enviar o bloco de configuração</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>executar a emenda automática do scanner</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>informe --right-left ou --front-back, cada um como cinco inteiros separados por vírgulas</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>usar o scanner com estes ids USB (do lsusb)</translation>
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
        <translation>Faz os programas procurarem o scanner com id de fabricante USB VID e id de produto
PID (hexadecimais, como o lsusb os mostra: &apos;Bus 001 Device 005: ID VID:PID ...&apos;).
Os ids vão para o seu arquivo de configuração ($XDG_CONFIG_HOME/orvik/usb.conf,
~/.config/orvik/usb.conf por padrão); suas outras linhas e comentários ficam como
estão. As variáveis de ambiente ORVIK_USB_VID e ORVIK_USB_PID continuam valendo
mais. Depois grava ao lado a regra udev que deixa você abrir o scanner sem root
(70-orvik-scanner.rules), e mostra a regra e os comandos que a instalam (a regra
que o pacote instala nomeia ids de exemplo e está inativa).
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>&apos;%1&apos; não é VID:PID (dois números hexadecimais de 1 a ffff)</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>nenhuma senha de fábrica informada; nada foi alterado</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>senha de fábrica errada; nada foi alterado</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>Nova senha de fábrica: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Digite-a de novo: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>nenhuma senha informada; nada foi alterado</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>as duas entradas diferem; nada foi alterado</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>a pasta de configuração não pode ser usada; nada foi alterado</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>Senha de fábrica alterada.</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>a senha está vazia; nada foi alterado</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>o campo de senha aceita no máximo 31 caracteres; nada foi alterado</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>a senha contém caracteres de controle; nada foi alterado</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>não foi possível gerar o hash da senha; nada foi alterado</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>a senha tem mais de %1 bytes; nada foi alterado</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>dispersão das médias das câmeras</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>degraus nas emendas</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>colunas defeituosas</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>níveis</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>no máximo</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>grande demais</translation>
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
        <translation>dump: encontra o scanner como &apos;info&apos;, lê seu bloco de configuração (bloco 7) e seu
bloco de calibração (bloco 23) e mostra seus campos nomeados: economia de energia,
os quatro conjuntos de emenda, velocidade do motor, fim e posição do papel, atraso
de carga, versão da configuração, as palavras de estado da calibração e a
velocidade de rebobinagem, cada bloco com o veredito de sua soma de verificação. Um
bloco com soma errada está danificado: seus campos são mostrados como lidos,
marcados (--json: &quot;damaged&quot;: true), e ele também é informado como o programa sempre
faz (uma mensagem e uma linha no registro de atividades). Código de saída 1 quando
um bloco está danificado ou não pôde ser lido. Não grava nada no scanner.

read: lê LENGTH bytes (1 a 10485760) do bloco ID como o scanner o guarda (comandos
112 e 150) e grava os bytes brutos em FILE (-o ou --output), ou na saída padrão
quando ela não é um terminal; as mensagens vão então para a saída de erro. Um bloco
menor que LENGTH volta inteiro, com uma nota sobre seu tamanho. Um bloco inteiro
que termina numa soma de verificação (3, 4, 7, 10 a 13, 23) e não a confere é
gravado como lido, com um aviso, e o código de saída é 1. Ids de bloco: 3 e
4 as tabelas de correção de 600 dpi, 7 configuração, 10 e 11 as tabelas de tons,
12 e 13 as tabelas de correção de 1200 dpi, 23 calibração. O id 1 é recusado: para
o comando de leitura ele seleciona dados de imagem. Não grava nada no scanner.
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
        <translation>Executa a sequência do botão Calibrar. Primeiro pergunta &quot;Insert Calibration target
as shown&quot; como pergunta sim/não (--yes a responde). Scanners com firmware anterior
a 1.07 são calibrados pelo programa: capturas em preto e branco a 600 e 1200 dpi,
tabelas de correção calculadas e enviadas, cerca de quatro minutos de esperas fixas
mais as transferências; firmware mais novo se calibra sozinho enquanto o programa
espera. Num terminal uma barra de progresso mostra a etapa em curso; caso contrário
cada etapa é uma linha simples. Termina com &quot;Concluído&quot; ou &quot;Falhou&quot;. Cada bloco
gravado é lido de volta e comparado; um scanner que não devolve as tabelas de
correção não pode mostrá-las: elas contam como enviadas, e uma linha (e o registro
de atividades, o summary.txt do relatório e tables_not_compared do --json) diz
quais não foram comparadas.

--report DIR  após uma calibração completa pelo programa, grava em DIR (criada se
              faltar) por resolução calibration-600dpi.csv / -1200dpi.csv (uma
              linha por pixel: câmera, cada palavra de preto e de ganho, médias
              saturadas) e calibration-600dpi.svg / -1200dpi.svg (nível de preto e
              ganho ao longo da linha, câmera por câmera), e summary.txt: por
              câmera os pixels cujo ganho terminou em 4095 ou cuja média saturou.
              Após &quot;Falhou&quot; nenhum relatório é gravado; uma linha diz isso e por
              quê.

Código de saída 0 só para &quot;Concluído&quot;; 1 para &quot;Falhou&quot;, uma pergunta cancelada, um
scanner recusado ou um relatório que não pôde ser gravado; 2 para uma linha de
comando errada.
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>amostras em 255 (%)</translation>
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
        <translation>Pergunta &quot;Insert Calibration target as shown&quot; como pergunta sim/não (--yes a
responde); serve o alvo de calibração ou uma folha branca lisa de pelo menos
170 mm. Depois a digitaliza a 600 dpi em toda a linha do sensor, em cinza e depois
em cores, com uma barra de progresso num terminal, e mede 100 mm da folha após seus
primeiros 60 mm: por câmera e canal o nível médio, a dispersão das médias das
câmeras, o degrau em cada uma das quatro emendas de câmeras (16 colunas de cada
lado), as colunas defeituosas (mais de 12 níveis da mediana de suas 8 vizinhas de
cada lado) e a parcela das amostras da câmera em 255, o código máximo: uma câmera
saturada ali está clara demais (99 % de suas amostras em 255 num canal, 75 % em
cinza, ou 90 % enquanto as outras câmeras têm o dobro da sua parcela abaixo de
255). Termina com &quot;Aprovado&quot; ou &quot;Reprovado&quot; e os valores: aprovado quando a
dispersão é de no máximo 4 níveis, cada degrau no máximo 3, nenhuma coluna
defeituosa e nenhuma câmera clara demais. Uma folha que não é o alvo de calibração
(mais de 5 % de suas colunas mais escuras que 128 ou mudando ao longo da folha) não
dá veredito: &quot;Sem verificação: a folha não é o alvo de calibração&quot;.

--report DIR  grava em DIR (criada se faltar) calibration-check.csv (uma linha por
              coluna: sua posição, câmera, nível de cinza, vermelho, verde e azul,
              se é defeituosa) e calibration-check.svg (o perfil ao longo da linha
              com os limites das câmeras e as colunas defeituosas marcadas).

Código de saída 0 para &quot;Aprovado&quot;; 1 para &quot;Reprovado&quot;, e também para uma pergunta
cancelada, um scanner recusado, uma digitalização que falhou ou uma folha que não é
o alvo (sem veredito então: sem objeto JSON, o motivo na saída de erro) ou um
relatório que não pôde ser gravado; 2 para uma linha de comando errada.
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
        <translation>Lê o bloco de configuração do scanner e confere cada valor com sua faixa aceita,
como a página de diagnóstico, nomeando cada valor fora da faixa. Quando a versão da
configuração é inutilizável, um valor está fora da faixa ou o bloco está danificado
(chegou inteiro mas sua soma de verificação está errada), pergunta se deve
executar a autocorreção (--yes responde Sim). A autocorreção regrava o bloco com
valores reparados: cada valor de emenda %1, economia de energia %2 minutos, atraso
de carga %3 ms, e velocidade do motor, fim e posição do papel restaurados só quando
fora da faixa; depois execute a calibração e &apos;stitch auto&apos;. Com --autocorrect a
autocorreção roda na hora, sem a verificação.

Código de saída 0 quando cada valor passou ou o bloco lido de volta após a
autocorreção é o bloco gravado; 1 caso contrário (também quando o bloco de
configuração não pôde ser lido inteiro: nada é gravado então).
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
        <translation>Procura o scanner em cada transporte (Ethernet primeiro quando a configuração de
conexão o escolhe), recusa um modelo que o programa não suporta, lê os blocos de
configuração e de calibração do scanner e mostra o modelo do scanner, o firmware do
scanner, a versão do programa e o tempo de economia de energia, e marca como
danificado um bloco que chegou inteiro mas não confere sua soma de verificação
(seus valores são mostrados como lidos; --json: &quot;damaged&quot;: true). Quando o scanner
falta, não é suportado ou seu bloco de calibração não pode ser lido, mostra a
recusa e sai com o código 1.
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
        <translation>  --simulate[=PROFILE]  falar com o scanner virtual embutido em vez de um real;
                        PROFILE é o texto de perfil de ORVIK_VIRTUAL_SCANNER, por
                        exemplo model=52,firmware=1.07 (vazio: o scanner padrão)
  --yes, -y             responder Sim a toda pergunta (e OK ao pedido do alvo); sem
                        ela as perguntas são lidas da entrada padrão, e nenhuma
                        entrada conta como Não
  --record FILE         gravar em FILE cada comando escape que o componente USB leva
                        nesta execução, uma linha JSON cada, para um desenvolvedor
                        ler ou reproduzir (dados de digitalização só por tamanho e
                        soma de verificação)
  --record-scan-data    com --record: guardar também em FILE os bytes das imagens
                        digitalizadas; uma página digitalizada pode ser
                        confidencial, então envie tal gravação só para onde a
                        própria página pode ir
  --verbose             mostrar também as linhas de dispositivo do componente USB
                        (caminho, velocidade, endpoints) na saída de erro; elas
                        estão sempre no seu rastro
  --help, -h            mostrar este texto; &apos;orvik-cli help COMMAND&apos; mostra o de um
                        comando
  --version             mostrar a versão do programa
  --completion bash     mostrar o script de completação bash dos comandos e opções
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
        <translation>Ctrl-C (SIGINT), SIGTERM, SIGHUP (uma sessão caída) ou SIGQUIT para uma calibração
ou uma instalação de firmware no seu próximo ponto seguro, com o resultado de uma
execução falha; o programa sai então com o código 128 + o número do sinal (130,
143, 129, 131). Um segundo (exceto SIGHUP) encerra o programa na hora. Numa
pergunta ou no pedido de senha o primeiro já o encerra na hora, como um Não, com o
terminal como estava. Uma saída que não pode ser gravada (um disco cheio, um pipe
fechado) dá o código de saída 1.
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
        <translation>show   mostra os dois conjuntos de emenda (600 e 1200 dpi, cinco valores
       Direita/Esquerda e cinco Frente/Trás cada), a velocidade do motor e o atraso
       de carga; um bloco de configuração danificado (soma de verificação errada) é
       mostrado como lido, marcado, com código de saída 1.
set    guarda os cinco valores de cada grupo dado no conjunto da resolução (600 dpi
       quando --dpi falta) e envia o bloco de configuração, como &quot;Set Stitch&quot;. Um
       valor só é aceito abaixo do limite do seu conjunto: Direita/Esquerda %1 a
       600 dpi e %2 a 1200 dpi, Frente/Trás %3 e %4; valores iguais ou acima são
       informados como não aceitos e o código de saída é 1, os outros são enviados
       mesmo assim.
auto   pede o alvo de calibração (Enter; --yes o responde) e executa a rotina de
       emenda automática do scanner, esperando enquanto o scanner está ocupado, no
       máximo o tempo definido em Scanner/RoutineTimeLimitSeconds em settings.xml,
       e depois lê de volta o bloco de configuração com os novos valores. Mostra
       &quot;Concluído&quot; (código 0), ou &quot;Falhou&quot; (código 1) quando o scanner parou de
       responder, ficou ocupado tempo demais ou o bloco não pôde ser lido de volta.

show e set pertencem à interface de fábrica.
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>soma de verificação válida</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>soma de verificação ERRADA (danificado: valores mostrados como lidos)</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>Bloco de configuração (bloco %1, %2 bytes):</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>não pôde ser lido</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>Bloco de calibração (bloco %1, %2 bytes):</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>Palavras de estado 0 a 5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>Palavras de estado 8 e 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>o scanner não devolveu o bloco %1</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>bloco %1: o scanner devolveu %2 de %3 bytes</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>bloco %1: a soma de verificação está errada: os bytes são gravados como lidos, mas não são um bloco válido</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>Bloco %1: %2 bytes gravados em %3</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>não grava bytes brutos num terminal; informe %1 ou redirecione a saída</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>Nenhum relatório de calibração gravado: a calibração falhou (%1)</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>Nenhum relatório de calibração: o scanner calibrou-se sozinho</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>Nenhum relatório de calibração: nenhuma tabela foi medida</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>Relatório de calibração em %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>cancelado no pedido do alvo de calibração</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>Relatório da verificação em %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 é maior que %2 bytes, o maior bloco ou imagem</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 bytes</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>soma de verificação do bloco</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>soma de verificação da imagem</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>termina com uma soma de verificação de bloco válida: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 só vale com %2</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>interrompido por %1</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>interrompido por um sinal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>O bloco lido de volta difere do bloco gravado.</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>O bloco de configuração está danificado: sua soma de verificação está errada. A autocorreção o repara.</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>Esta versão da configuração não pode ser verificada pelo utilitário.</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>Fora do intervalo: %1 = %2 (aceito de %3 a %4)</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 de %2 bytes</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>Firmware publicado</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>desconhecido: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware do scanner</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>desconhecido: as informações do dispositivo não podem ser lidas</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>O firmware do scanner está atualizado.</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>Há um firmware mais recente publicado.</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>Não foi possível criar um arquivo temporário para o download.</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>a imagem não tem nenhum pixel na largura</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>a área pode gerar %1 bytes de imagem, mais do que cabe num arquivo TIFF (%2); escolha uma área mais curta, ou PNG ou PNM</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>a área pode gerar mais linhas do que cabe num arquivo PNG</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>o scanner não entregou nenhuma linha</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>não é possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>erro inesperado</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 sobrescreveria a gravação que está sendo reproduzida</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>criar um arquivo compactado de versões, blocos, logs e gravações para enviar a um desenvolvedor</translation>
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
        <translation>Encontra o scanner como &apos;info&apos; faz, lê seus blocos 7 e 23 e grava um arquivo
compactado (tar.gz) com: as versões e a identidade do utilitário e do scanner, os
dois blocos brutos e decodificados, a verificação da configuração (a verificação de
intervalos sem autocorreção), o log de atividades, o log de rastreamento do
componente USB, a configuração da porta USB e a configuração de conexão, as três
últimas gravações de escapes feitas com --record e um README que nomeia cada
arquivo. Nada é gravado no scanner, e o relatório é feito também quando nenhum
scanner responde. O arquivo compactado não contém nenhuma senha; uma gravação feita
com --record-scan-data contém as imagens digitalizadas.

--output, -o  o arquivo compactado (padrão: orvik-report-YYYYMMDD-HHMMSS.tar.gz aqui, UTC)
--json        listar o que entrou, como JSON na saída padrão
Status de saída: 0 gravado, 1 o arquivo não pôde ser gravado, 2 uso.
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>Relatório gravado em %1 (%2 arquivos)</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 deve ser de 1 a 100000 dpi, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 espera X,Y,W,H em mm, não &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>o nome deve terminar em %1, %2 ou %3</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>não há papel no scanner</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>o papel atolou (a digitalização foi interrompida)</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>a área de digitalização ou a resolução não é válida para este scanner</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>o scanner não entregou os dados (falha na transferência)</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 não foi gravado</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 não contém nenhum pixel inteiro na largura a %3 dpi (um pixel mede %4 mm)</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 não contém nenhum pixel inteiro no comprimento a %3 dpi (um pixel mede %4 mm)</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>não é possível gravar a imagem: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 pixels a %4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>Não aceito: %1 %2 = %3 (os valores devem ser menores que %4)</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>concluindo a instalação do firmware; depois será interrompido</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>nenhuma pasta para o arquivo de configuração (HOME está definido?)</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>não é possível ler %1: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>não é possível gravar %1: %2; nada foi alterado</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 gravado</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>A regra udev para estes ids foi gravada em %1:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>Para abrir o scanner sem root, instale-a:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>depois desconecte o scanner e conecte-o novamente.</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>Tabelas de correção enviadas, mas não comparadas: o scanner não devolve o bloco %1</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>Tabelas de correção enviadas, mas não comparadas: o scanner não devolve os blocos %1</translation>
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
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>Define a resolução da imagem digitalizada. 800, 1600 e 2400 dpi são ampliados a partir de uma digitalização de 600 dpi, não digitalizados nessa resolução.</translation>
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
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>Posição y do canto superior esquerdo da área de digitalização. A borda inferior (br-y, scanimage -y) fornece exatamente as linhas da área, em branco abaixo de uma folha que termina antes; com a detecção de comprimento ativada, a digitalização termina no fim da folha.</translation>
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
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>Posição y do canto inferior direito da área de digitalização: a digitalização fornece exatamente as linhas da área, em branco abaixo de uma folha que termina antes. Não usada com a detecção de comprimento ativada.</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>Detecção de comprimento</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>Digitaliza do topo da área até o fim da folha, qualquer que seja seu comprimento (até 10 m); o número de linhas só é conhecido no fim (os formatos png, jpeg e pdf do scanimage precisam dele antes: use pnm ou tiff).</translation>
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
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>Calibra o scanner com o alvo de calibração inserido, como o botão Calibrar do utilitário. Leva alguns minutos (cerca de 5; até 10 quando o scanner se calibra sozinho), durante os quais o programa de digitalização espera; cada etapa vai para o registro do driver (SANE_DEBUG_ORVIK=1).</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Calibrado</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>Se o scanner contém uma calibração completa (seu registro de calibração, como a última calibração o deixou).</translation>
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
