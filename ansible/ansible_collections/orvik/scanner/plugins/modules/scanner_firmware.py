# -*- coding: utf-8 -*-
# Copyright: The Orvik Utilities developers
# MIT License (see LICENSE in the project's root)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r'''
---
module: scanner_firmware
short_description: Install firmware on an Orvik scanner when its version differs
description:
  - Installs scanner firmware from a cabinet file on the host (I(cabinet)) or from the maker's
    web server (I(web=true)), and only when the scanner runs another version.
  - With I(cabinet), the scanner's firmware (major.minor) is compared with I(version), the
    version the cabinet carries (a cabinet does not name its own version).
  - With I(web=true), C(orvik-cli firmware check) compares the scanner's firmware with the
    published one; newer published firmware is downloaded and installed.
  - The installation writes both firmware images and waits for the scanner to take them (a
    little over 70 seconds on a real scanner). The scanner runs the new firmware from its next
    power-up; until then it still reports the old version, so power-cycle it before the next
    run (I(power_cycle_needed) says so).
version_added: "1.1.0"
author: The Orvik Utilities developers
options:
  cabinet:
    description: Path of a firmware cabinet (C(.cab)) on the host.
    type: path
  version:
    description:
      - The firmware version the cabinet carries, major.minor (C(1.07)). Required with
        I(cabinet).
    type: str
  web:
    description: Install the firmware the maker's web server publishes, when it is newer.
    type: bool
    default: false
notes:
  - Supports check mode, which reports whether the firmware would be installed.
  - Run it with C(serial) in the play, so a faulty firmware stops the roll-out early.
extends_documentation_fragment:
  - orvik.scanner.cli
'''

EXAMPLES = r'''
- name: Firmware 1.07 from a cabinet copied to the service PC
  orvik.scanner.scanner_firmware:
    cabinet: /var/cache/orvik/firmware-1.07.cab
    version: "1.07"

- name: Whatever newer firmware the maker publishes
  orvik.scanner.scanner_firmware:
    web: true
'''

RETURN = r'''
firmware_before:
  description: The scanner's firmware before the task, major.minor.
  returned: success
  type: str
  sample: "1.03"
firmware_wanted:
  description: The version installed or that would be installed (I(version), or the published one).
  returned: success
  type: str
  sample: "1.07"
firmware_after:
  description: The firmware the scanner reports after the installation.
  returned: when installed
  type: str
  sample: "1.07"
installed:
  description: Whether firmware was installed.
  returned: always
  type: bool
power_cycle_needed:
  description: The scanner still reports its old firmware and runs the new one after a power cycle.
  returned: when installed
  type: bool
'''

import os

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.orvik.scanner.plugins.module_utils.orvik_cli import (
    CLI_ARGUMENT_SPEC, CliFailure, OrvikCli, firmware_tuple)


def scanner_firmware(cli):
    return cli.run_json(['info'])[1].get('scanner_firmware')


def from_cabinet(module, cli):
    # Absolute, so that no file name can read as an option of orvik-cli.
    cabinet = os.path.abspath(module.params['cabinet'])
    wanted = firmware_tuple(module.params['version'])
    if wanted is None:
        module.fail_json(msg='version must be major.minor (1.07), not %r' % module.params['version'])
    if not os.path.isfile(cabinet):
        module.fail_json(msg='the cabinet %s is not a file on the host' % cabinet)
    wanted_text = '%d.%02d' % wanted
    before = scanner_firmware(cli)
    result = dict(firmware_before=before, firmware_wanted=wanted_text, installed=False)
    if firmware_tuple(before) == wanted:
        module.exit_json(changed=False, **result)
    if module.check_mode:
        module.exit_json(changed=True, **result)
    cli.run(['firmware', 'install', cabinet], yes=True)
    return result


def from_web(module, cli):
    # Exit status 0 up to date, 100 newer published; 1 (a version that cannot be had) fails.
    rc, check = cli.run_json(['firmware', 'check'], ok=(0, 100))
    result = dict(firmware_before=check.get('scanner_firmware'),
                  firmware_wanted=check.get('published_firmware'), installed=False)
    if rc == 0 or not check.get('newer_published'):
        module.exit_json(changed=False, **result)
    if module.check_mode:
        module.exit_json(changed=True, **result)
    cli.run(['firmware', 'update'], yes=True)
    return result


def main():
    argument_spec = dict(
        cabinet=dict(type='path'),
        version=dict(type='str'),
        web=dict(type='bool', default=False),
    )
    argument_spec.update(CLI_ARGUMENT_SPEC)
    module = AnsibleModule(argument_spec=argument_spec, supports_check_mode=True,
                           required_by=dict(cabinet=('version',)))
    if bool(module.params['cabinet']) == module.params['web']:
        module.fail_json(msg='give either cabinet (with version) or web: true')
    cli = OrvikCli(module)
    try:
        if module.params['cabinet']:
            result = from_cabinet(module, cli)
        else:
            result = from_web(module, cli)
        after = scanner_firmware(cli)
    except CliFailure as failure:
        cli.fail(failure)
    result.update(installed=True, firmware_after=after,
                  power_cycle_needed=firmware_tuple(after) != firmware_tuple(result['firmware_wanted']))
    module.exit_json(changed=True, **result)


if __name__ == '__main__':
    main()
