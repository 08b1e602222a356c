# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root, or /usr/share/doc/orvik-utilities/copyright)
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: scanner_calibrate
short_description: Calibrate an Orvik scanner
description:
  - Runs a calibration of the scanner attached to the host (C(orvik-cli --yes calibrate)),
    on the host for firmware before 1.07, by the scanner itself from 1.07 on. The calibration
    target must be in the scanner's paper path; the module answers the target prompt itself.
  - Always reports a change. In check mode the task is skipped.
  - A calibration that ends "Failed" fails the task with its reason.
  - With I(check=true), a complete calibration is followed by C(orvik-cli check-calibration),
    which scans the chart and measures how even the result is; a verdict of C(fail) fails the
    task, with the figures in the result.
version_added: "1.1.0"
author: The Orvik Utilities developers (@orvik-utilities)
options:
  report:
    description:
      - A folder on the host for the calibration report (per resolution a CSV and an SVG plot,
        and C(summary.txt)); written after a complete host calibration only.
      - With I(check=true) the check's own report goes to its subfolder C(check).
    type: path
  check:
    description: Check the calibration afterwards (C(orvik-cli check-calibration)).
    type: bool
    default: false
notes:
  - Does not support check mode (a calibration cannot be predicted); the task is skipped there.
extends_documentation_fragment:
  - orvik.scanner.cli
'''

EXAMPLES = r'''
- name: Calibrate and keep the report
  orvik.scanner.scanner_calibrate:
    report: /var/lib/orvik/calibration/{{ ansible_date_time.date }}
  register: calibration

- name: Calibrate, then check the result on the calibration target still in the scanner
  orvik.scanner.scanner_calibrate:
    check: true
  register: calibration

- name: Show the spread between the cameras
  ansible.builtin.debug:
    var: calibration.check.spread
'''

RETURN = r'''
outcome:
  description: How the calibration ended, C(complete) (a failed one fails the task).
  returned: success
  type: str
  sample: complete
path:
  description: C(host) (the utility measured and uploaded the tables) or C(self) (the scanner calibrated itself).
  returned: success
  type: str
  sample: host
failure:
  description: The reason a calibration failed.
  returned: failure
  type: str
report_path:
  description: The report's folder when one was written, else C(null).
  returned: success
  type: str
  sample: /var/lib/orvik/calibration/2026-12-18
report:
  description: Per resolution written, C(resolution) and C(cameras) (C(camera), C(pixels), C(gain_at_limit), C(clipped)).
  returned: when a report was written
  type: list
  elements: dict
check:
  description:
    - The check's C(verdict) (C(pass) or C(fail)), C(camera_means), C(spread), C(seam_steps),
      C(defective_columns), C(top_code_share), C(too_bright) and C(thresholds), as
      C(orvik-cli check-calibration --json) gives them.
  returned: when I(check=true) and the calibration was complete
  type: dict
'''

import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvik.scanner.plugins.module_utils.orvik_cli import (
    CLI_ARGUMENT_SPEC, CliFailure, OrvikCli)


def check_failures(verdict):
    """What made the check fail, by the limits it gives with its figures."""
    limits = verdict.get('thresholds') or {}
    reasons = []
    spread = verdict.get('spread')
    if spread is not None and limits.get('spread') is not None and spread > limits['spread']:
        reasons.append('the camera spread is %s levels (at most %s)' % (spread, limits['spread']))
    steps = [s for s in verdict.get('seam_steps') or [] if s is not None]
    if steps and limits.get('seam_step') is not None and max(steps) > limits['seam_step']:
        reasons.append('a seam step is %s levels (at most %s)' % (max(steps), limits['seam_step']))
    if verdict.get('defective_columns'):
        reasons.append('%d defective columns' % len(verdict['defective_columns']))
    bright = ['camera %s in %s' % (c.get('camera'), c.get('channel'))
              for c in verdict.get('too_bright') or []]
    if bright:
        reasons.append('too bright (clipped at 255): ' + ', '.join(bright))
    return '; '.join(reasons) or 'the camera spread is %s' % spread


def main():
    argument_spec = dict(
        report=dict(type='path'),
        check=dict(type='bool', default=False),
    )
    argument_spec.update(CLI_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=False)
    cli = OrvikCli(module)
    # Absolute, so that no folder name can read as an option of orvik-cli.
    report = os.path.abspath(module.params['report']) if module.params['report'] else None

    args = ['calibrate']
    if report:
        args += ['--report', report]
    try:
        # Exit status 1 with an object is a calibration that ended "Failed": told below.
        rc, answer = cli.run_json(args, yes=True, ok=(0, 1))
    except CliFailure as failure:
        cli.fail(failure, changed=True)
    result = dict(
        changed=True,
        outcome=answer.get('result'),
        path=answer.get('path'),
        report_path=answer.get('report_folder') if answer.get('report_written') else None,
        report=answer.get('report') or [],
    )
    if rc != 0 or answer.get('result') != 'complete':
        reason = answer.get('failure')
        msg = 'the calibration ended %s%s' % (answer.get('result'), ': %s' % reason if reason else '')
        if cli.last_messages:
            # The CLI's closing message (the lines before it are the steps' progress).
            msg += '\n' + cli.last_messages.splitlines()[-1]
        module.fail_json(msg=msg, failure=reason, **result)

    if module.params['check']:
        check_args = ['check-calibration']
        if report:
            check_args += ['--report', os.path.join(report, 'check')]
        try:
            # The target is still in the scanner from the calibration: the prompt is answered.
            # Exit status 0 pass, 1 fail; both print the verdict.
            rc, verdict = cli.run_json(check_args, yes=True, ok=(0, 1))
        except CliFailure as failure:
            cli.fail(failure, **result)
        result['check'] = verdict
        if verdict.get('verdict') != 'pass':
            module.fail_json(msg='the calibration check failed: ' + check_failures(verdict),
                             **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
