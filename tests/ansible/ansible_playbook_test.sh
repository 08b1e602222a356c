#!/usr/bin/env bash
# ansible_playbook_test.sh ORVIK_CLI COLLECTIONS_DIR MAKE_FIRMWARE_CAB PROJECT_VERSION
#
# The orvik.scanner collection through ansible-playbook on localhost (connection local), against
# the virtual scanner with a state folder, so each run finds what the one before left: the first
# run changes the settings and installs the firmware, the second changes nothing but the
# calibration, check mode leaves every file of the scanner byte for byte as it was, and failed
# transfers fail their tasks with orvik-cli's message. The factory password never stands on a
# command line or in Ansible's output. Skipped (77) when ansible-playbook is not installed.
set -euo pipefail
cli=$1
collections=$2
make_cab=$3
version=$4

if ! command -v ansible-playbook >/dev/null 2>&1; then
  echo "ansible-playbook is not installed (Debian ansible-core); skipped"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
state=$work/scanner
report=$work/report
mkdir -p "$work/home" "$work/config" "$work/state"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
unset ORVIK_VIRTUAL_SCANNER  # the modules name the virtual scanner themselves
export PYTHONDONTWRITEBYTECODE=1  # nothing written into the source tree
: >"$work/ansible.cfg"
export ANSIBLE_CONFIG=$work/ansible.cfg ANSIBLE_COLLECTIONS_PATH=$collections \
  ANSIBLE_LOCAL_TEMP=$work/ansible-local ANSIBLE_REMOTE_TEMP=$work/ansible-remote \
  ANSIBLE_STDOUT_CALLBACK=results_json \
  ANSIBLE_CALLBACK_PLUGINS=$here/callback_plugins ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0 \
  ANSIBLE_LOG_PATH=$work/ansible.log ANSIBLE_LOCALHOST_WARNING=0

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

grep -qx "version: $version" "$collections/ansible_collections/orvik/scanner/galaxy.yml" ||
  fail "galaxy.yml does not carry the project's version $version"

echo "== the modules' logic, with the Python that runs Ansible"
read -ra python < <(sed -n '1s/^#! *//p' "$(command -v ansible-playbook)")
(cd "$work" && PYTHONPATH=$collections "${python[@]}" -m unittest discover -s "$here" \
  -p module_logic_test.py) || fail "the modules' logic"

# orvik-cli through a wrapper that keeps every command line, as ps would show it.
cat >"$work/orvik-cli" <<WRAPPER
#!/bin/sh
printf '%s\n' "\$*" >>"$work/command-lines"
exec "$cli" "\$@"
WRAPPER
chmod +x "$work/orvik-cli"

password='Fleet-k7Q2'
printf '%s\n%s\n' "$password" "$password" | "$cli" factory-password >/dev/null
"$make_cab" --routine=file --version=1.07 "$work/firmware-1.07.cab" >/dev/null
"$make_cab" --routine=file --version=1.08 "$work/firmware-1.08.cab" >/dev/null

check_calibration=false
if "$cli" help | grep -qw check-calibration; then check_calibration=true; fi

cat >"$work/inventory" <<'INVENTORY'
[service_pcs]
localhost ansible_connection=local ansible_python_interpreter="{{ ansible_playbook_python }}"
INVENTORY
cat >"$work/vars.yml" <<VARS
orvik_cli: $work/orvik-cli
scanner_profile: time_scale=0,state=$state
report_folder: $report
check_calibration: $check_calibration
cabinet: $work/firmware-1.07.cab
cabinet_version: "1.07"
factory_password: "$password"
power_save_minutes: 30
rewind: fast
motor_speed: 70000
load_delay_ms: 1500
paper_stage: 900
paper_end: 1600
stitch_600_right_left: [9, 8, 7, 6, 5]
VARS

# play NAME EXPECTED_EXIT PLAYBOOK [ARGS...]: one run, its json report in $work/NAME.json.
play() {
  local start=$SECONDS
  local name=$1 expected=$2 playbook=$3
  shift 3
  local rc=0
  (cd "$work" && ansible-playbook -i inventory -e @vars.yml "$here/$playbook" "$@" \
    >"$work/$name.json" 2>"$work/$name.err") || rc=$?
  echo "   $name: $((SECONDS - start)) s"
  if [[ $rc -ne $expected ]]; then
    fail "$name: ansible-playbook exit status $rc, not $expected"
    cat "$work/$name.err" >&2
  fi
}
expect() { python3 "$here/expect.py" "$@" || status=1; }
fingerprint() { (cd "$state" && sha256sum -- *); }

echo "== first run: the settings change, the firmware is installed"
play first 0 fleet.yml
expect "$work/first.json" 'Scanner facts=ok' 'Scanner facts:scanner.model_code=40' \
  'Scanner facts:ansible_facts.orvik_scanner.firmware="1.03"' \
  'Scanner facts:scanner.settings.power_save_minutes=15' \
  'Scanner facts:scanner.diagnostics.passed=true' \
  'Scanner facts:scanner.calibration.checksum_valid=true' \
  'Settings=changed' 'Settings:changes.power_save_minutes={"before": 15, "after": 30}' \
  'Settings:changes.rewind={"before": "slow", "after": "fast"}' \
  'Settings:settings.motor_speed=70000' 'Settings:settings.load_delay_ms=1500' \
  'Settings:settings.stitch_600={"right_left": [9, 8, 7, 6, 5]}' \
  'Settings:settings.stitch_1200={"right_left": [1, 2, 3, 4, 5], "front_back": [5, 4, 3, 2, 1]}' \
  'Calibration=changed' 'Calibration:outcome="complete"' 'Calibration:path="host"' \
  "Calibration:report_path=\"$report\"" \
  'Firmware=changed' 'Firmware:firmware_before="1.03"' 'Firmware:firmware_after="1.07"' \
  'Firmware:power_cycle_needed=false'
[[ -f $report/summary.txt ]] || fail "the calibration report was not written to $report"
if [[ $check_calibration == true ]]; then
  expect "$work/first.json" 'Calibration:check.verdict="pass"'
fi

echo "== second run: nothing left to change but the calibration"
play second 0 fleet.yml -e check_calibration=false
expect "$work/second.json" 'Scanner facts:scanner.firmware="1.07"' \
  'Scanner facts:scanner.settings.paper_end=1600' 'Settings=ok' 'Settings:changes={}' \
  'Settings:commands=[]' 'Calibration=changed' 'Calibration:path="self"' 'Firmware=ok' \
  'Firmware:installed=false'

echo "== check mode: what would change, nothing written"
before=$(fingerprint)
play check 0 fleet.yml --check --diff -e power_save_minutes=45 -e rewind=slow \
  -e motor_speed=71000 -e "cabinet=$work/firmware-1.08.cab" -e cabinet_version=1.08
expect "$work/check.json" 'Settings=changed' \
  'Settings:diff.before={"power_save_minutes": 30, "rewind": "fast", "motor_speed": 70000, "load_delay_ms": 1500, "paper_stage": 900, "paper_end": 1600, "stitch_600": {"right_left": [9, 8, 7, 6, 5]}, "stitch_1200": {"right_left": [1, 2, 3, 4, 5], "front_back": [5, 4, 3, 2, 1]}}' \
  'Settings:diff.after.power_save_minutes=45' 'Settings:diff.after.rewind="slow"' \
  'Settings:diff.after.motor_speed=71000' \
  'Settings:commands=["power-save 45", "rewind slow", "motor-speed 71000"]' \
  'Calibration=skipped' 'Firmware=changed' 'Firmware:firmware_wanted="1.08"' \
  'Firmware:installed=false'
[[ $(fingerprint) == "$before" ]] || fail "check mode changed the scanner's files"
# A cabinet that an earlier task would copy is not on the host yet in check mode: what would
# be done, no failure.
play check_not_copied 0 fleet.yml --check -e "cabinet=$work/not-copied-yet.cab" \
  -e cabinet_version=1.08
expect "$work/check_not_copied.json" 'Firmware=changed' 'Firmware:firmware_wanted="1.08"' \
  'Firmware:msg~not on the host yet' 'Firmware:installed=false'
[[ $(fingerprint) == "$before" ]] || fail "check mode changed the scanner's files"

echo "== failed transfers fail their tasks with orvik-cli's message; refusals"
play faults 0 faults.yml -e "cabinet=$work/firmware-1.08.cab" -e cabinet_version=1.08
expect "$work/faults.json" 'Settings write fails=failed' \
  'Settings write fails:msg~Error 101 - Scanner Coms failure' \
  'Firmware transfer fails=failed' \
  'Firmware transfer fails:msg~Error 02. Scanner Error.  Firmware image update failed' \
  'Firmware images left mixed=failed' 'Firmware images left mixed:changed=true' \
  'Firmware images left mixed:msg~holds a mix of old and new firmware images' \
  'Unquoted version=failed' 'Unquoted version:msg~quote it in YAML' \
  'No scanner=failed' 'No scanner:msg~Orvik scanner not detected' \
  'Factory value without the password=failed' \
  'Factory value without the password:msg~factory_password is needed to change motor_speed' \
  'Settings block that does not arrive whole=failed' \
  'Settings block that does not arrive whole:msg~could not be read whole' \
  'Factory password of two lines=failed' 'Factory password of two lines:msg~must be one line'

echo "== the factory password stays off command lines and out of Ansible's output"
grep -q -- '--password-stdin' "$work/command-lines" ||
  fail "no factory value was written through --password-stdin"
if grep -lF -- "$password" "$work/command-lines" "$work"/*.json "$work"/*.err "$work/ansible.log"; then
  fail "the factory password appears in the files above"
fi

exit $status
