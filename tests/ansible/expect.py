"""Checks one ansible-playbook run, printed by callback_plugins/results_json.py, against expectations.

    expect.py RUN.json EXPECTATION...

EXPECTATION is TASK=STATUS (ok, changed, failed or skipped), TASK:PATH=VALUE (a value of the
task's result, PATH dotted, VALUE as JSON) or TASK:PATH~TEXT (the value, as text, contains TEXT).
Exit status 1 names every expectation that does not hold.
"""
import json
import re
import sys


def results(run):
    tasks = {}
    for play in run['plays']:
        for task in play['tasks']:
            for result in task['hosts'].values():
                tasks[task['task']['name']] = result
    return tasks


def status(result):
    for word in ('failed', 'skipped'):
        if result.get(word):
            return word
    return 'changed' if result.get('changed') else 'ok'


def value(result, path):
    for key in path.split('.'):
        result = result[int(key)] if isinstance(result, list) else result[key]
    return result


def main():
    with open(sys.argv[1]) as f:
        tasks = results(json.load(f))
    problems = []
    for expectation in sys.argv[2:]:
        name, rest = re.match(r'([^:=~]+)(.*)', expectation).groups()
        result = tasks.get(name)
        if result is None:
            problems.append('%s: the task did not run' % name)
            continue
        try:
            if rest.startswith('='):
                if status(result) != rest[1:]:
                    problems.append('%s: %s, not %s (%s)' % (name, status(result), rest[1:],
                                                             result.get('msg', '')))
            elif '~' in rest:
                path, text = rest[1:].split('~', 1)
                got = value(result, path)
                if text not in str(got):
                    problems.append('%s: %s is %r, without %r' % (name, path, got, text))
            else:
                path, wanted = rest[1:].split('=', 1)
                got = value(result, path)
                if got != json.loads(wanted):
                    problems.append('%s: %s is %r, not %s' % (name, path, got, wanted))
        except (KeyError, IndexError, TypeError) as error:
            problems.append('%s: %s has no %s' % (name, rest, error))
    for problem in problems:
        print('FAIL: ' + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
