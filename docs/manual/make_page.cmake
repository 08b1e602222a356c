# Turns the manual's Markdown into one HTML page: cmark makes the body, this wraps it.
execute_process(COMMAND ${CMARK} --to html ${SOURCE}
                OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark failed on ${SOURCE}")
endif()
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>Orvik Utilities — user manual</title>
<style>
body { font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; line-height: 1.5; }
table { border-collapse: collapse; }
td, th { border: 1px solid #aaa; padding: 0.2em 0.5em; vertical-align: top; }
code, pre { background: #f3f3f3; }
</style>
</head>
<body>
${body}</body>
</html>
")
